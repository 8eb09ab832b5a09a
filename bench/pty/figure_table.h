#pragma once
// The figures of all runs side by side: medians with their ranges, the
// ratio of the two medians, and each target with whether it is met.
#include <ostream>
#include <string>
#include <vector>

#include "pty/run_figures.h"

namespace zv::bench {

struct Runs {
  std::string name;
  std::vector<RunFigures> figures;
};

// Returns how many targets were missed.
int PrintTable(const Runs& ours, const Runs& theirs, const RunSettings& settings,
               std::ostream& out);

// The processor time of a held button only.
void PrintHold(const Runs& ours, const RunSettings& settings, std::ostream& out);

}  // namespace zv::bench
