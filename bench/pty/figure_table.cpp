/*
 * Boils the figures of many runs down to a median and a range, and prints them as a table with the
 * two programs side by side. Summarise takes a function that picks one number from a run, the
 * section functions turn the results into text, and Table prints the lines and counts the
 * verdicts. PrintTable fixes the order of the sections and returns the number of misses that Table
 * has counted. Verdicts are reached on the unrounded numbers, not on the printed text.
 */
#include "pty/figure_table.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

#include "pty/contenders.h"

namespace zv::bench {
namespace {

// These limits decide the verdicts, but the target column is separate text in the calls to Judged,
// so a changed limit needs its text changed as well.
constexpr double kMaxResponseMs = 1.0;
constexpr double kMaxEscapeMs = 60.0;
constexpr double kMaxIdleShare = 0.001;  // of one core

// When `any` is false no run had the figure, and the zeros are placeholders rather than
// measurements.
struct Stats {
  double median = 0, low = 0, high = 0;
  bool any = false;
};

using Pick = std::function<std::optional<double>(const RunFigures&)>;

// The values are sorted, then the middle one is taken, or the mean of the middle two for an even
// count: 3, 1, 10, 2 gives a median of 2.5 and a range of 1 to 10. One slow run therefore widens
// the range but hardly moves the median.
Stats Summarise(const Runs& runs, const Pick& pick) {
  std::vector<double> values;
  for (const RunFigures& run : runs.figures) {
    // A run without the figure is left out instead of counting as zero, so the median may rest on
    // fewer runs than were made.
    if (const auto value = pick(run)) values.push_back(*value);
  }
  Stats stats;
  if (values.empty()) return stats;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  stats.median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  stats.low = values.front();
  stats.high = values.back();
  stats.any = true;
  return stats;
}

std::string Number(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// "1.23 (1.10-1.40)", the range left out when every run gave the same.
std::string Shown(const Stats& stats, int decimals) {
  if (!stats.any) return "no output";
  std::string text = Number(stats.median, decimals);
  // The comparison is made before rounding, so 1.001 and 1.004 shown with two decimals still print
  // a range, "1.00 (1.00-1.00)".
  if (stats.low != stats.high) {
    text += " (" + Number(stats.low, decimals) + "-" + Number(stats.high, decimals) + ")";
  }
  return text;
}

std::string Ratio(const Stats& ours, const Stats& theirs) {
  // An empty cell stands for a ratio that cannot be formed, which also keeps a zero median out of
  // the division. Below 1 the first program needs less: 3 against 6 gives "0.50".
  if (!ours.any || !theirs.any || theirs.median == 0) return "";
  return Number(ours.median / theirs.median, 2);
}

// Writes the header on construction and then a line per call, keeping only a reference to the
// stream, which must outlive it.
class Table {
 public:
  explicit Table(std::ostream& out) : out_(out) {
    Line("figure", "zorvcfg", "dialog", "ratio", "target");
  }

  void Heading(const std::string& text) { out_ << text << '\n'; }

  void Line(const std::string& label, const std::string& ours, const std::string& theirs,
            const std::string& ratio = "", const std::string& target = "") {
    char line[256];
    // The widths are minimums: a longer cell pushes the rest of its line to the right, and a line
    // is cut at 255 characters instead of overrunning the buffer.
    std::snprintf(line, sizeof line, "%-38s %-22s %-22s %-6s %s", label.c_str(), ours.c_str(),
                  theirs.c_str(), ratio.c_str(), target.c_str());
    out_ << line << '\n';
  }

  // A line whose target is met or missed.
  void Judged(const std::string& label, const std::string& ours, const std::string& theirs,
              const std::string& ratio, const std::string& target, bool met) {
    // The verdict is the caller's `met`; the target text is only shown and never evaluated.
    Line(label, ours, theirs, ratio, target + (met ? "  ok" : "  MISSED"));
    missed_ += met ? 0 : 1;
    ++judged_;
  }

  int Missed() const { return missed_; }
  int Judged() const { return judged_; }

 private:
  std::ostream& out_;
  int missed_ = 0;
  int judged_ = 0;
};

struct Both {
  Stats ours, theirs;
};

// Applies the same pick to both programs, so a line cannot compare two different figures by
// mistake.
Both Summarise(const Runs& ours, const Runs& theirs, const Pick& pick) {
  return {Summarise(ours, pick), Summarise(theirs, pick)};
}

void StartUpLines(Table& table, const Runs& ours, const Runs& theirs) {
  const Both start = Summarise(ours, theirs, [](const RunFigures& r) { return r.startup_ms; });
  // The target is relative: a dialog median of 10 ms allows the editor 5 ms.
  table.Judged("start-up to complete first frame, ms", Shown(start.ours, 2), Shown(start.theirs, 2),
               Ratio(start.ours, start.theirs), "<= 0.5 x dialog",
               start.ours.median <= 0.5 * start.theirs.median);
  const Both frame =
      Summarise(ours, theirs, [](const RunFigures& r) { return double(r.first_frame_bytes); });
  const Both plain =
      Summarise(ours, theirs, [](const RunFigures& r) { return double(r.plain_paint_bytes); });
  table.Line("first frame, bytes", Shown(frame.ours, 0), Shown(frame.theirs, 0),
             Ratio(frame.ours, frame.theirs));
  table.Line("  its plainest full paint, bytes", Shown(plain.ours, 0), Shown(plain.theirs, 0));
  // Each program is compared with the plainest paint of its own screen, since the two pictures
  // differ. This is a quotient of two medians, not a median of quotients; with a plain paint of
  // 1000 bytes, 1150 still pass.
  table.Judged("  first frame / plainest paint", Number(frame.ours.median / plain.ours.median, 2),
               Number(frame.theirs.median / plain.theirs.median, 2), "", "<= 1.15",
               frame.ours.median <= 1.15 * plain.ours.median);
}

// The byte target of a step of the script, if it has one.
void StepBytesLine(Table& table, StepKind kind, const Both& bytes, const Both& fewest) {
  const std::string ours = Shown(bytes.ours, 0), theirs = Shown(bytes.theirs, 0);
  const std::string ratio = Ratio(bytes.ours, bytes.theirs);
  switch (kind) {
    case StepKind::kDigit:
      table.Judged("  bytes", ours, theirs, ratio, "<= 4", bytes.ours.median <= 4);
      break;
    case StepKind::kBackspace:
      table.Judged("  bytes", ours, theirs, ratio, "<= 8", bytes.ours.median <= 8);
      break;
    case StepKind::kFocusMove:
      // The bound comes from the editor's own fewest bytes, not from dialog's: where 10 are
      // needed, 12 pass.
      table.Judged("  bytes", ours, theirs, ratio, "<= 1.2 x fewest",
                   bytes.ours.median <= 1.2 * fewest.ours.median);
      break;
    // Cursor moves have no byte target, so they are printed without entering the count of
    // verdicts.
    case StepKind::kCursorMove:
      table.Line("  bytes", ours, theirs, ratio);
      break;
  }
}

void ScriptLines(Table& table, const Runs& ours, const Runs& theirs) {
  const std::vector<ScriptStep>& script = Script();
  for (std::size_t i = 0; i < script.size(); ++i) {
    table.Heading(script[i].label);
    // The index of the script step is also the index into a run's keys, so a measured run must
    // hold an entry for each step.
    const Both bytes =
        Summarise(ours, theirs, [i](const RunFigures& r) { return double(r.keys.at(i).bytes); });
    const Both fewest =
        Summarise(ours, theirs, [i](const RunFigures& r) { return double(r.keys.at(i).fewest); });
    StepBytesLine(table, script[i].kind, bytes, fewest);
    table.Line("  fewest any program must send", Shown(fewest.ours, 0), Shown(fewest.theirs, 0));
    const Both response =
        Summarise(ours, theirs, [i](const RunFigures& r) { return r.keys.at(i).response_ms; });
    const std::string ours_text = Shown(response.ours, 3), theirs_text = Shown(response.theirs, 3);
    // A step may draw no answer at all. Without any response time from the editor there is nothing
    // to judge, so the line is printed without a target and the total of judged lines shrinks by
    // one.
    if (response.ours.any) {
      table.Judged("  response to the first byte, ms", ours_text, theirs_text,
                   Ratio(response.ours, response.theirs), "< 1 ms",
                   response.ours.median < kMaxResponseMs);
    } else {
      table.Line("  response to the first byte, ms", ours_text, theirs_text);
    }
  }
}

// Milliseconds per second are tenths of a percent, hence the division by 10: 5 ms of processor
// time in 10 s is 0.050 % of a core.
std::string CpuShown(const Stats& cpu_ms, double seconds) {
  return Shown(cpu_ms, 2) + " = " + Number(cpu_ms.median / seconds / 10, 3) + "%";
}

void QuietLines(Table& table, const Runs& ours, const Runs& theirs, const RunSettings& settings) {
  const double idle_s = double(settings.idle.count()) / 1000;
  const std::string idle = "idle " + Number(idle_s, 0) + " s: ";
  const Both bytes =
      Summarise(ours, theirs, [](const RunFigures& r) { return double(r.idle_bytes); });
  // The highest run is tested here, not the median, so a single byte sent in just one run misses
  // the target.
  table.Judged(idle + "bytes", Shown(bytes.ours, 0), Shown(bytes.theirs, 0), "", "0",
               bytes.ours.high == 0);
  const Both cpu = Summarise(ours, theirs, [](const RunFigures& r) { return r.idle_cpu_ms; });
  // The allowance grows with the idle time: 10 s permits just under 10 ms of processor time.
  table.Judged(idle + "CPU ms, % of a core", CpuShown(cpu.ours, idle_s),
               CpuShown(cpu.theirs, idle_s), "", "< 0.1 %",
               cpu.ours.median < kMaxIdleShare * idle_s * 1000);
}

void HoldLine(Table& table, const Runs& ours, const Runs& theirs, const RunSettings& settings) {
  const double hold_s = double(settings.hold.count()) / 1000;
  const Both cpu = Summarise(ours, theirs, [](const RunFigures& r) { return r.hold_cpu_ms; });
  table.Line("held button " + Number(hold_s, 0) + " s: CPU ms, % of a core",
             CpuShown(cpu.ours, hold_s), CpuShown(cpu.theirs, hold_s));
}

void EndLines(Table& table, const Runs& ours, const Runs& theirs) {
  const Both peak = Summarise(ours, theirs, [](const RunFigures& r) { return double(r.peak_kib); });
  table.Judged("peak resident memory (VmHWM), KiB", Shown(peak.ours, 0), Shown(peak.theirs, 0),
               Ratio(peak.ours, peak.theirs), "<= 0.75 x dialog",
               peak.ours.median <= 0.75 * peak.theirs.median);
  const Both escape = Summarise(ours, theirs, [](const RunFigures& r) { return r.escape_ms; });
  // Shown with one decimal but judged exactly: a median of 60.04 ms prints as 60.0 and is still
  // missed.
  table.Judged("Escape to the end of the process, ms", Shown(escape.ours, 1),
               Shown(escape.theirs, 1), Ratio(escape.ours, escape.theirs), "<= 60 ms",
               escape.ours.median <= kMaxEscapeMs);
  const Both unknown =
      Summarise(ours, theirs, [](const RunFigures& r) { return double(r.unknown_sequences); });
  table.Line("sequences the terminal model skipped", Shown(unknown.ours, 0),
             Shown(unknown.theirs, 0));
}

}  // namespace

// The summary line has to come last, because the counts are complete only after all sections have
// run. The eight script steps bring the total to at most 20 judged lines: 2 for start-up, 6 for
// bytes, 8 for responses, 2 for idling and 2 at the end.
int PrintTable(const Runs& ours, const Runs& theirs, const RunSettings& settings,
               std::ostream& out) {
  Table table(out);
  StartUpLines(table, ours, theirs);
  ScriptLines(table, ours, theirs);
  QuietLines(table, ours, theirs, settings);
  HoldLine(table, ours, theirs, settings);
  EndLines(table, ours, theirs);
  out << "targets met: " << table.Judged() - table.Missed() << " of " << table.Judged() << '\n';
  return table.Missed();
}

// Needs no Table, as one program alone has neither a ratio nor a target.
void PrintHold(const Runs& ours, const RunSettings& settings, std::ostream& out) {
  const double hold_s = double(settings.hold.count()) / 1000;
  const Stats cpu = Summarise(ours, [](const RunFigures& r) { return r.hold_cpu_ms; });
  out << ours.name << ", left button held " << Number(hold_s, 0)
      << " s on the backdrop: CPU ms, % of a core: " << CpuShown(cpu, hold_s) << '\n';
}

}  // namespace zv::bench
