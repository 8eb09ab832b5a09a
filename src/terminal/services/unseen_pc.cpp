/*
 * Bundles the object's own idle devices with the caller's file services, held by reference, so
 * those must outlive it.
 */
#include "terminal/services/unseen_pc.h"

namespace zv::terminal {

namespace {

constexpr int kRows = 25;

}  // namespace

UnseenPc::UnseenPc(platform::FileServices& files) : video_(kRows, true), files_(files) {}

platform::Pc UnseenPc::Services() {
  return {video_, keyboard_, ticks_, mouse_, speaker_, wait_, files_};
}

}  // namespace zv::terminal
