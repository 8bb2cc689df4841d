/*
 * Lays the fixed help lines out as labels in one vertical group.
 */
#include "game/ui/HelpText.h"

#include "engine/ui/Gui.h"

void HelpText::OnGUI() {
  using engine::ui::Gui;
  Gui::BeginVertical({10, 10, 420, 110});
  for (std::string_view line : kLines) Gui::LayoutLabel(line);
  Gui::EndVertical();
}
