/*
 * Words what the editor would not keep or show of a file as it stands. While the file is read,
 * NoteSetting is called for each setting and passes it on by kind, and NoteFileShape follows once
 * the rest is read. Findings are only added to the caller's list, so their order is that of the
 * calls. Each is worded to follow the file's name, which the caller puts in front.
 */
#include "app/config_findings.h"

#include <algorithm>

#include "app/plain_lines.h"
#include "app/program_flow.h"
#include "util/merge_picture.h"

namespace zv {

namespace {

constexpr char kKeepsLess[] = "holds more than the editor keeps: ";

// True for an empty text too, so a number with nothing after it passes.
bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

std::string Characters(std::size_t count) {
  return IntText(static_cast<int32_t>(count)) + (count == 1 ? " character" : " characters");
}

void NoteText(const Setting& setting, const ConfigRecord& config, const std::string& skipped,
              Findings& findings) {
  const std::string& value = config.*setting.text;
  // At most one finding for a text: when it is cut, its width on the screen is not mentioned.
  if (!skipped.empty()) {
    findings.push_back(kKeepsLess + ("the " + std::string(setting.script_name)) + " is cut to " +
                       Characters(setting.length));
  } else if (setting.picture.empty() && value.size() > setting.width) {
    // Nothing is lost here, only out of sight: a field of width 30 with 45 characters "shows 30 of
    // its 45 characters".
    findings.push_back("holds more than the editor shows: the " + std::string(setting.script_name) +
                       " field shows " + IntText(setting.width) + " of its " +
                       Characters(value.size()));
  }
}

void NoteNumber(const Setting& setting, const ConfigRecord& config, const std::string& skipped,
                Findings& findings) {
  const int16_t value = config.*setting.number;
  const std::string name(setting.script_name);
  // Spaces and tabs after a number are no finding. With 12 read and "abc" skipped, the message
  // quotes "12abc" as read as 12.
  if (!Blank(skipped)) {
    findings.push_back(kKeepsLess + name + " \"" + VisibleText(IntText(value) + skipped) +
                       "\" is read as " + IntText(value));
  }
  // Checked apart from the skipped text, so one number can give two findings.
  if (!FitsPicture(setting, value)) {
    findings.push_back("holds a value its field does not take: " + name + " " + IntText(value) +
                       " does not fit \"" + std::string(setting.picture) + "\"");
  }
}

}  // namespace

// Counts characters, not size, so a minus sign takes a position: with two input positions 99 and
// -5 fit, 100 and -10 do not.
bool FitsPicture(const Setting& setting, int16_t value) {
  const auto positions = std::count_if(setting.picture.begin(), setting.picture.end(), IsInputChar);
  return IntText(value).size() <= static_cast<std::size_t>(positions);
}

void NoteSetting(const Setting& setting, const ConfigRecord& config, const std::string& skipped,
                 Findings& findings) {
  switch (setting.kind) {
    case SettingKind::kNumber:
      NoteNumber(setting, config, skipped, findings);
      return;
    case SettingKind::kFlag:
      if (!skipped.empty())
        findings.push_back(kKeepsLess + ("the " + std::string(setting.script_name)) +
                           " is cut to " + Characters(1));
      return;
    case SettingKind::kPath:
    case SettingKind::kText:
      NoteText(setting, config, skipped, findings);
      return;
  }
}

void NoteFileShape(const TextReader::Seen& seen, const TextReader::Rest& rest, Findings& findings) {
  if (seen.lone_lf) findings.push_back("has line ends of LF alone: it reads as one line");
  if (seen.lone_cr) findings.push_back("has line ends of CR alone; a save writes CR LF");
  // A Ctrl-Z with nothing after it is no finding. When one does hide something, that is reported
  // instead of the extra lines.
  if (rest.after_ctrl_z || (seen.ctrl_z_stop && rest.bytes)) {
    findings.push_back(std::string(kKeepsLess) + "a Ctrl-Z before the end hides what follows it");
  } else if (rest.text) {
    // "Ninth" is the number of settings, one line each; it has to follow if the table grows.
    findings.push_back(std::string(kKeepsLess) + "the lines after the ninth are dropped");
  }
}

std::string CannotBeWritten(const std::string& reason) {
  return "cannot be written (" + reason + "): Save will fail";
}

std::string OnlyInOtherCase(const std::string& other) {
  return "is absent; " + other + " is not read";
}

}  // namespace zv
