#pragma once
// The door's settings as the program holds them. Texts are code page
// 437 bytes.
#include <cstdint>
#include <string>

namespace zv {

inline constexpr std::size_t kPathLength = 40;
inline constexpr std::size_t kMessageLength = 3;

struct ConfigRecord {
  std::string DropFilePath = "C:\\BBS\\";
  int16_t GamesPerDay = 2;
  int16_t MaxGamesPerDay = 10;
  int16_t Rounds = 5;
  int16_t MakeUpDays = 2;
  int16_t PrimaryColor = 4;
  int16_t CardBackColor = 1;
  std::string CardBackMessage = "ZOR";
  char KeepLog = 'N';

  bool operator==(const ConfigRecord&) const = default;
};

// The settings of this run; filled by LoadConfig.
extern ConfigRecord Config;

}  // namespace zv
