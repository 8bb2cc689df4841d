// Writes the game's icon as PNG files for the install: one per size, at
// OUTDIR/hicolor/NxN/apps/NAME.png, the desktop's icon theme layout.
//   citybound-icon OUTDIR NAME SIZE...
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Icon.h"
#include "engine/render/Png.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: citybound-icon OUTDIR NAME SIZE...\n");
    return 2;
  }
  const std::string out = argv[1], name = argv[2];
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "citybound-icon: %s is not an icon size\n", argv[i]);
      return 2;
    }
    const std::string n = std::to_string(size);
    const std::filesystem::path dir = std::filesystem::path(out) / "hicolor" / (n + "x" + n) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string file = (dir / (name + ".png")).string();
    if (!engine::render::WritePng(file, size, size, app::PaintIcon(size))) {
      std::fprintf(stderr, "citybound-icon: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
