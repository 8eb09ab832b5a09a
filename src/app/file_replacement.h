#pragma once
// Replacing a file's contents without losing the file or what it is.
//
// Where it keeps the file what it was, the new contents go into a new file
// beside it, reach the disk, and only then take the old one's name in one
// rename: any failure leaves the old file as it was and removes the new one,
// and a reader sees either the old file or the new one. That takes a file
// with one name, no access list the new file could not be given, a directory
// that lets this user make files, and an owner and group the new file can be
// given (root can give any; other users keep their own).
//
// Otherwise the file is rewritten where it is, so that its owner, group,
// mode, other names and access list stay: the old bytes are read first and
// room for the new ones is reserved on the disk, so a full disk stops the
// save with the file untouched; the new bytes then go over the old, the
// length is cut and all reaches the disk. Should a write, the cut or the
// flush to the disk fail, the old bytes are written back the same way, which
// leaves the old file whole unless the disk fails that too. A failing close
// after that comes when the new bytes are already on the disk. A reader
// running meanwhile may see the new lines followed by old ones. Only a file
// of up to 1 MiB is rewritten in place, as the old bytes are kept in memory.
//
// The new file is held from its making until it is renamed or removed, so
// that another save at the same moment does not take it for a leftover; it
// gets the old file's owner and mode bits only once its contents are on the
// disk, right before the rename.
//
// Before anything is written the file is opened without following a link
// and compared with what was read; a rewrite in place then goes through that
// same handle, so a name swapped after the look cannot redirect it. The
// file's directory is held from just before that look to the end, and the
// new file, its rename and the directory's flush go into the held one: a
// directory renamed or replaced after the look cannot redirect them.
#include <string>

#include "app/disk_identity.h"
#include "platform/file_services.h"

namespace zv {

// A file this user may not write (read-only, or no regular file: a directory,
// FIFO, device or socket) stops with error 5 before anything is touched, and
// so does a link the shared-directory rules do not let this user follow, or
// a file to be rewritten in place that has other names in a shared
// directory where the system lets anyone name any file. A
// symbolic link stays: the file it points to gets the contents. The first
// failure is the run-time error stopped with.
//
// Answers false, with nothing written, when the name no longer leads to what
// `expected` says (another file, other bytes, a file appeared or gone);
// `expected` then says what it leads to now, so the same call again
// overwrites that unless it changes once more. After a save it says what
// was written, so a later save goes over that and nothing else.
bool ReplaceFile(platform::FileServices& files, const std::string& name, const std::string& bytes,
                 DiskIdentity& expected);

}  // namespace zv
