#include "engine/platform/Application.h"

#include <SDL.h>
#include <sys/sysinfo.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void Application::Quit() {
  if (Engine* e = Engine::Current()) e->Quit();
}

void Application::SetCursorVisible(bool visible) {
  cursorVisible_ = visible;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Application::SetKeepScreenOn(bool on) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (on) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

bool Application::IsOpenableUrl(const std::string& url) {
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x21 || c == 0x7f) return false;  // no spaces or control characters
  return true;
}

bool Application::OpenURL(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    Log::Warning("not opening \"" + url + "\": only http and https addresses are opened");
    return false;
  }
  if (urlOpener_) return urlOpener_(url);
  // Fork twice and exec xdg-open with an argv: the address is one argument,
  // never parsed by a shell, and the middle child exits at once so the
  // browser is nobody's zombie.
  std::string prog = "xdg-open";
  char* argv[] = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t child = fork();
  if (child < 0) {
    Log::Warning("could not start xdg-open for " + url);
    return false;
  }
  if (child == 0) {
    if (fork() == 0) {
      execvp(argv[0], argv);
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int Application::systemMemorySize() {
  struct sysinfo si {};
  if (sysinfo(&si) != 0) return 0;
  unsigned long long bytes = (unsigned long long)si.totalram * si.mem_unit;
  return int(bytes / (1024ull * 1024ull));
}

}  // namespace engine
