/*
 * Reads the file once through LoadConfig and turns the result into an Outcome: an exit code and
 * the texts for standard output and standard error. ReadForCheck has to run first, because it
 * fills the global Config from which the settings are then printed, and gathers warnings and a
 * possible stop in a Reading. CheckConfig and GetSetting choose the form of the answer from that
 * Reading and the format asked for.
 */
#include "app/config_check.h"

#include <optional>
#include <string>

#include "app/config_file.h"
#include "app/plain_lines.h"
#include "app/program_flow.h"
#include "app/setting_values.h"
#include "platform/halt.h"

namespace zv {

namespace {

// What reading the file came to.
struct Reading {
  // Without a file the editor could load: which, in a sentence.
  std::string without_file;
  // Set when the reading was broken off. Config may then be filled only in part, so its settings
  // are not printed.
  std::optional<platform::ProgramHalt> stop;
  Findings warnings;
};

// The editor takes the defaults when the file does not open: say whether
// there is none, or why it does not open.
std::string WithoutTheFile(platform::FileServices& files, const std::string& name,
                           const std::string& shown) {
  // Taken before Inspect, another call on the same services, so that it is the reason from the
  // failed load.
  const std::string reason = files.LastFailure();
  const std::string defaults = "; the editor would start with the defaults";
  platform::FileFacts facts;
  // "no ..." is said only when Inspect succeeds and finds nothing; if Inspect itself fails, the
  // sentence below is used.
  if (files.Inspect(name, facts) == 0 && !facts.exists) return "no " + shown + defaults;
  return shown + " does not open for reading and writing (" + reason + ")" + defaults;
}

Reading ReadForCheck(platform::FileServices& files, const std::string& name,
                     const CheckRequest& request) {
  // LoadConfig works on the bound file, so this comes before it. The earlier binding is back on
  // return, while Config keeps what was read.
  const ConfigFileBinding binding(files, name, request.shown);
  Reading reading;
  for (const std::string& finding : request.place_findings)
    reading.warnings.push_back(request.shown + " " + finding);
  try {
    if (!LoadConfig()) reading.without_file = WithoutTheFile(files, name, request.shown);
  } catch (const platform::ProgramHalt& halt) {
    // Caught here so that the findings made before the stop still reach the report.
    reading.stop = halt;
  }
  for (const std::string& finding : ConfigFindings)
    reading.warnings.push_back(request.shown + " " + finding);
  return reading;
}

std::string SettingsText(const ConfigRecord& config, OutputFormat format) {
  const ConfigTexts values = TextsOf(config);
  std::string text;
  for (std::size_t i = 0; i < kSettingCount; ++i) {
    const std::string name = format == OutputFormat::kLines ? std::string(kSettings[i].script_name)
                                                            : LabelWords(kSettings[i].label);
    text += name + (format == OutputFormat::kLines ? "=" : ": ") + VisibleText(values[i]) + "\n";
  }
  return text;
}

// Numbers go out bare; the path, the texts and the flag become JSON strings.
std::string JsonValue(const Setting& setting, const ConfigRecord& config, CodePointOf code_point) {
  const std::string text = SettingText(setting, config);
  return setting.kind == SettingKind::kNumber ? text : JsonString(text, code_point);
}

std::string JsonList(const Findings& items, CodePointOf code_point) {
  std::string list = "[";
  // A size above 1 means that an item already follows the "[", so a comma is due. No items give
  // "[]".
  for (const std::string& item : items)
    list += (list.size() > 1 ? ", " : "") + JsonString(item, code_point);
  return list + "]";
}

// One object: the file, whether it is there, the settings read, the
// warnings and errors.
std::string JsonReport(const Reading& reading, const CheckRequest& request) {
  const CodePointOf code_point = request.code_point;
  std::string json = "{\"file\": " + JsonString(request.shown, code_point) +
                     ", \"exists\": " + (reading.without_file.empty() ? "true" : "false");
  // After a stop the setting names are missing from the object, and "errors" holds the one reason.
  if (!reading.stop) {
    for (const Setting& setting : kSettings)
      json += ", \"" + std::string(setting.script_name) +
              "\": " + JsonValue(setting, Config, code_point);
  }
  Findings errors;
  if (reading.stop) errors.push_back(PlainWordsOf(*reading.stop));
  return json + ", \"warnings\": " + JsonList(reading.warnings, code_point) +
         ", \"errors\": " + JsonList(errors, code_point) + "}\n";
}

std::string WarningLines(const Findings& warnings) {
  std::string lines;
  for (const std::string& warning : warnings) lines += "zorvcfg: " + warning + "\n";
  return lines;
}

// A stop outranks --strict. A file that is merely absent is no warning, so by itself it gives 0
// even with --strict.
int CodeOf(const Reading& reading, const CheckRequest& request) {
  if (reading.stop) return reading.stop->ExitCode();
  return request.strict && !reading.warnings.empty() ? kWarningsFound : 0;
}

// Only for a Reading whose stop is set.
Outcome StopOf(const Reading& reading) {
  return {reading.stop->ExitCode(), "",
          WarningLines(reading.warnings) + PlainLineOf(*reading.stop)};
}

}  // namespace

Outcome CheckConfig(platform::FileServices& files, const std::string& name,
                    const CheckRequest& request) {
  const Reading reading = ReadForCheck(files, name, request);
  const int code = CodeOf(reading, request);
  // Comes before the test for a stop, because the JSON object reports the stop itself.
  if (request.format == OutputFormat::kJson) return {code, JsonReport(reading, request), ""};
  if (reading.stop) return StopOf(reading);
  const std::string warnings = WarningLines(reading.warnings);
  // With kLines the defaults are printed even without a file, and the sentence about it goes to
  // standard error, keeping standard output to NAME=VALUE lines. In the text form that sentence
  // takes the place of the settings.
  if (reading.without_file.empty() || request.format == OutputFormat::kLines) {
    const std::string absent =
        reading.without_file.empty() ? "" : "zorvcfg: " + reading.without_file + "\n";
    return {code, SettingsText(Config, request.format), absent + warnings};
  }
  return {code, reading.without_file + "\n", warnings};
}

// A stop is answered with a plain line even when JSON is asked for. Otherwise the code is 0:
// warnings are not shown and --strict is not looked at.
Outcome GetSetting(platform::FileServices& files, const std::string& name,
                   const CheckRequest& request, const Setting& setting) {
  const Reading reading = ReadForCheck(files, name, request);
  if (reading.stop) return StopOf(reading);
  if (request.format != OutputFormat::kJson)
    return {0, VisibleText(SettingText(setting, Config)) + "\n", ""};
  return {0,
          "{\"" + std::string(setting.script_name) +
              "\": " + JsonValue(setting, Config, request.code_point) + "}\n",
          ""};
}

}  // namespace zv
