#pragma once
// Engine-internal: the painter the immediate-mode pass draws with, set by
// the interface service for the length of its frame.
namespace engine::ui {

class Painter;

struct GuiPass {
  static void Open(Painter* painter);
  static void Close();
};

}  // namespace engine::ui
