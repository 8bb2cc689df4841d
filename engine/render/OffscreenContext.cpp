/*
 * Builds a windowless OpenGL context and a framebuffer of the asked size, and tears both down
 * again. Create goes from display to context to renderbuffers, then publishes the framebuffer
 * through RenderContext. The context stays current on the calling thread, and the destructor
 * relies on that to delete the GL objects before the context itself goes.
 */
#include "engine/render/OffscreenContext.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <string>

#include "engine/render/RenderContext.h"

namespace engine::render {

std::unique_ptr<OffscreenContext> OffscreenContext::Create(glm::ivec2 size, std::string* why,
                                                           bool* sizeRefused) {
  // Both out pointers are optional, so the reason is written only when the caller asked for it.
  auto fail = [&](const char* what) -> std::unique_ptr<OffscreenContext> {
    if (why) *why = what;
    return nullptr;
  };
  if (!epoxy_has_egl()) return fail("no EGL library");
  // The surfaceless platform needs no display server and no GPU device node.
  // Through the client extension: epoxy only offers the EGL 1.5 core entry
  // point once a display exists to report the version.
  if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless") ||
      !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_EXT_platform_base"))
    return fail("EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)");
  EGLDisplay dpy = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (dpy == EGL_NO_DISPLAY) return fail("EGL has no surfaceless platform");
  EGLint major = 0, minor = 0;
  if (!eglInitialize(dpy, &major, &minor)) return fail("eglInitialize failed");
  if (!eglBindAPI(EGL_OPENGL_API)) return fail("EGL cannot bind desktop OpenGL");
  const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // When no config matches, count stays 0 and the context is requested without one.
  eglChooseConfig(dpy, configAttribs, &config, 1, &count);
  const EGLint ctxAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                               EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  EGLContext ctx = eglCreateContext(dpy, count > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, ctxAttribs);
  if (ctx == EGL_NO_CONTEXT) {
    eglTerminate(dpy);
    return fail("EGL cannot create an OpenGL 3.3 core context");
  }
  if (!eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, ctx)) {
    eglDestroyContext(dpy, ctx);
    eglTerminate(dpy);
    return fail("EGL cannot make a surfaceless context current");
  }
  // From here the object owns display and context: an early return destroys it, and its destructor
  // releases them along with whichever GL names are already non-zero.
  std::unique_ptr<OffscreenContext> c(new OffscreenContext);
  c->display_ = dpy;
  c->context_ = ctx;
  c->size_ = size;
  // Beyond these the driver makes a framebuffer that draws nothing, or none.
  GLint maxTexture = 0, maxRenderbuffer = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
  // Both attachments are renderbuffers, yet the smaller of the two limits counts. With a limit of
  // 16384, a size of 20000x100 is refused because one side alone is enough.
  const int largest = std::min(int(maxTexture), int(maxRenderbuffer));
  if (largest > 0 && (size.x > largest || size.y > largest)) {
    if (why)
      *why = std::to_string(size.x) + "x" + std::to_string(size.y) +
             " is larger than this OpenGL draws (at most " + std::to_string(largest) + "x" +
             std::to_string(largest) + ")";
    if (sizeRefused) *sizeRefused = true;
    return nullptr;
  }
  glGenRenderbuffers(1, &c->color_);
  glBindRenderbuffer(GL_RENDERBUFFER, c->color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glGenRenderbuffers(1, &c->depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, c->depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
  glGenFramebuffers(1, &c->fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, c->fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, c->color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, c->depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return fail("offscreen framebuffer incomplete");
  // Published last, so RenderContext reports a context only once the framebuffer is complete.
  RenderContext::Set(true, size, c->fbo_);
  return c;
}

OffscreenContext::~OffscreenContext() {
  // GL names can be deleted only while their context is current, so this comes before
  // eglMakeCurrent releases it.
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Withdrawn before the context goes, so hasContext() does not outlive it.
  RenderContext::Set(false, {0, 0}, 0);
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
  eglTerminate(display_);
}

}  // namespace engine::render
