#pragma once
// Reading a text file the way the run time's text files read: line ends are
// CR or CR LF, Ctrl-Z stops the reading of text, and an input-output error
// is kept pending (the first one wins) until the caller checks it; while
// one is pending every read does nothing.
#include <array>
#include <cstdint>
#include <string>

#include "platform/file_services.h"

namespace zv {

// The last number run ReadInteger took, kept beside a pending error so a
// stop can say where it was and what it read.
struct NumberRun {
  std::string text;
  int line = 0;           // lines end at a CR, as the reader counts them
  bool too_wide = false;  // a number, but beyond 32 bits signed
};

class TextReader {
 public:
  static constexpr char kCtrlZ = 26;

  // Opens the file the name itself names, read-only: a link there is not
  // followed (callers resolve links as they must first). A failure is kept
  // pending.
  TextReader(platform::FileServices& files, const std::string& name);
  ~TextReader();
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // Up to max_length characters before the next CR or Ctrl-Z.
  std::string ReadText(std::size_t max_length);
  // Skips to just after the next CR and a LF right after it; stops before
  // a Ctrl-Z or at the end of the file. Answers what it skipped before
  // the line end.
  std::string SkipLine();
  // Skips bytes up to 32 (across lines), takes at most 32 bytes above 32
  // and converts them: [+-] then decimal digits or $ and hex digits, all
  // of it, within 32 bits signed. Otherwise error 106 and 0; nothing to
  // take gives 0 without an error.
  int32_t ReadInteger();
  // One byte whatever it is; Ctrl-Z at the end of the file.
  char ReadChar();
  void Close();

  // What the reads so far met: line ends of a LF alone (which the reader
  // keeps as part of a line) or of a CR alone, and a read that stopped at
  // a Ctrl-Z.
  struct Seen {
    bool lone_lf = false;
    bool lone_cr = false;
    bool ctrl_z_stop = false;
  };
  const Seen& Met() const { return seen_; }
  // Reads on to the end of the file: whether any byte is left, whether
  // any but blanks, line ends and Ctrl-Z, and whether a Ctrl-Z has bytes
  // after it.
  struct Rest {
    bool bytes = false;
    bool text = false;
    bool after_ctrl_z = false;
  };
  Rest ReadRest();

  // Answers the pending error (0 for none) and clears it.
  int TakeError();

  const NumberRun& LastNumber() const { return number_; }
  // The file this reader reads, as it was when opened, and the digest of
  // the bytes read so far (all of them after ReadRest), as a save compares
  // them.
  const platform::FileIdentity& Identity() const { return identity_; }
  uint64_t Digest() const { return digest_; }
  // Why the file services failed, when the pending error is theirs.
  const std::string& FileFailure() const { return file_failure_; }

 private:
  static constexpr int kEnd = -1;
  int Peek();
  void Advance();
  bool Failed() const { return error_ != 0; }
  void Record(int error);
  // A file-services result, with the reason when it is the first error.
  void RecordFileResult(int error);

  platform::FileServices& files_;
  platform::FileHandle handle_ = -1;
  bool open_ = false;
  int error_ = 0;
  std::array<uint8_t, 128> buffer_{};
  std::size_t position_ = 0, filled_ = 0;
  bool at_end_ = false;
  int line_ = 1;
  NumberRun number_;
  Seen seen_;
  char previous_ = 0;
  std::string file_failure_;
  platform::FileIdentity identity_;
  uint64_t digest_;
};

}  // namespace zv
