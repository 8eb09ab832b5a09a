#include "app/editor_items.h"

#include <string_view>

#include "app/config_file.h"
#include "app/config_labels.h"
#include "app/number_lines.h"
#include "input/key_codes.h"
#include "screen/screen_writer.h"

namespace zv {

namespace {

constexpr uint8_t kMessageX = 15;
constexpr uint8_t kMessageY = 18;
constexpr Attr kNoteAttr = 0x7E;
// The games-per-day field up to the card-back colour hold numbers.
constexpr std::size_t kNumberFields = 6;

struct PictureLayout {
  uint8_t x, y;
  std::string_view picture;
  char hotkey;
  std::string_view message;
  uint8_t note_x;
  std::string_view note;
};

// The fields after the path, in form (and file) order; their labels are
// kConfigLabels[1..8].
constexpr PictureLayout kPictures[] = {
    {29, 8, "##", 'G', "Number of regular games allowed each day", 41, "[1-99]"},
    {33, 9, "##", 'X', "Maximum number of games each day, including free", 41, "[1-99]"},
    {32, 10, "##", 'R', "Number of times your users may go through the deck", 41, "[1-99]"},
    {38, 11, "##", 'M', "Number of make-up days allowed each day", 41, "[0-30]"},
    {29, 12, "#", 'C', "This is the main color of the game", 40,
     "\xDA 1=blue,2=green,3=cyan,4=red \xBF"},
    {31, 13, "#", 'B', "This is the color of the back of the cards", 40,
     "\xC0 5=magenta, 6=brown, 7=gray  \xD9"},
    {33, 14, "***", 'E', "3 characters that are displayed on the card backs", 41,
     "[3 characters max]"},
    {30, 15, "*", 'L', "Do you want to keep a log file of game activity?", 41, "[Y/N]"},
};

void SetUpPicture(PictureField& field, const PictureLayout& layout, std::string_view label,
                  const std::string& value, bool upper_case) {
  field.SetLabel(label);
  field.SetValue(value);
  field.SetHotkey(AltLetter(layout.hotkey));
  field.SetInputFlags(kAutoAdvance);
  field.SetCursorRule(CursorPlace::kFirst);
  if (upper_case) {
    field.SetCaseRule(TextCase::kUpper);
    field.SetCaseWhileTyping(true);
  }
  field.SetMessage(kMessageX, kMessageY, layout.message);
  Screen->WriteAt(layout.note_x, layout.y, kNoteAttr, layout.note);
}

template <std::size_t... I>
std::array<PictureField, sizeof...(I)> MakePictures(std::index_sequence<I...>) {
  return {PictureField(kPictures[I].x, kPictures[I].y, kPictures[I].picture)...};
}

}  // namespace

EditorItems::EditorItems()
    : path(33, 7, 36),
      pictures(MakePictures(std::make_index_sequence<std::size(kPictures)>())),
      save(23, 20, " ~S~ave ", kFinish),
      abort(50, 20, " ~A~bort ", kCancel) {
  path.SetLabel(kConfigLabels[0]);
  const ConfigTexts values = TextsOf(Config);
  path.SetValue(values[0]);
  path.SetHotkey(AltLetter('P'));
  path.SetCursorRule(CursorPlace::kFirst);
  path.SetCaseRule(TextCase::kUpper);
  path.SetCaseWhileTyping(true);
  path.SetMessage(kMessageX, kMessageY, "Enter complete path to your BBS drop file here");

  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const bool keep_log = i + 1 == pictures.size();
    SetUpPicture(pictures[i], kPictures[i], kConfigLabels[i + 1], values[i + 1], keep_log);
  }

  save.SetHotkey(AltLetter('S'));
  save.SetMessage(kMessageX, kMessageY, "SAVE configuration file and exit");
  abort.SetHotkey(AltLetter('A'));
  abort.SetMessage(kMessageX, kMessageY, "Quit editor without saving");
}

ConfigTexts EditorItems::Texts() const {
  ConfigTexts texts;
  texts[0] = path.GetValue();
  for (std::size_t i = 0; i < pictures.size(); ++i) texts[i + 1] = pictures[i].GetValue();
  return texts;
}

const PictureField* EditorItems::FirstUnreadableNumber(std::string& label) const {
  for (std::size_t i = 0; i < kNumberFields; ++i) {
    if (IsWholeNumberText(pictures[i].GetValue())) continue;
    label = LabelWords(kConfigLabels[i + 1]);
    return &pictures[i];
  }
  return nullptr;
}

}  // namespace zv
