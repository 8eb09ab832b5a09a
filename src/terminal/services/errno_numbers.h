#pragma once
// The run-time error number a failed system call stands for.
namespace zv::terminal {

enum class FileStep { kOpen, kRead, kWrite };

// ENOENT 2; ENOTDIR, ENAMETOOLONG, ELOOP 3; EMFILE, ENFILE 4; EACCES, EPERM,
// EROFS, EISDIR, ETXTBSY, EEXIST 5; otherwise by step: EIO and the rest on a
// read 100; ENOSPC, EDQUOT, EFBIG, EIO and the rest on a write 101; the rest
// on an open 5.
int RunErrorNumber(int error_number, FileStep step);

// The number of a failure no system code names: 100 on a read, 101 on a
// write, 5 on an open.
int RunErrorNumberOfStep(FileStep step);

}  // namespace zv::terminal
