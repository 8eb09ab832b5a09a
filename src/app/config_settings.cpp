/*
 * Looks a setting up by either of its names, upper-casing both sides; the answer points into
 * kSettings, or is null.
 */
#include "app/config_settings.h"

#include "app/program_flow.h"

namespace zv {

const Setting* FindSetting(std::string_view name) {
  const std::string wanted = UpperText(std::string(name));
  for (const Setting& setting : kSettings) {
    if (wanted == UpperText(std::string(setting.script_name)) ||
        wanted == UpperText(std::string(setting.field_name))) {
      return &setting;
    }
  }
  return nullptr;
}

}  // namespace zv
