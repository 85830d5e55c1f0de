// Arbitrary bytes as a data file: reading never crashes, and every record
// that reads back is written again and reads back equal, through the line
// format alone and through the files.
#include <unistd.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/record_line.h"

namespace {

using runtime::FieldType;
using runtime::Record;

constexpr FieldType T = FieldType::Text;
constexpr FieldType N = FieldType::Number;
constexpr FieldType I = FieldType::Integer;

constexpr std::array kRental{T, T, T, T, T, T, T, N, N, N, N};
constexpr std::array kVehicle{T, T, I, N, N};
constexpr std::array kTax{T, N, N, T};
constexpr std::array kCash{N};
constexpr std::array<std::span<const FieldType>, 4> kShapes{
    std::span<const FieldType>(kRental), std::span<const FieldType>(kVehicle),
    std::span<const FieldType>(kTax), std::span<const FieldType>(kCash)};

[[noreturn]] void Finding(const char* what) {
  std::fprintf(stderr, "finding: %s\n", what);
  std::abort();
}

// A plain array, so that it outlives the clean-up at exit.
char folder_name[] = "/tmp/record-line-fuzz-XXXXXX";

void RemoveFolder() {
  ::unlink((std::string(folder_name) + "/IN.DAT").c_str());
  ::unlink((std::string(folder_name) + "/OUT.DAT").c_str());
  ::rmdir(folder_name);
}

const char* Folder() {
  static const bool made = [] {
    if (!::mkdtemp(folder_name)) Finding("cannot make a temporary folder");
    std::atexit(RemoveFolder);
    return true;
  }();
  (void)made;
  return folder_name;
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) Finding("cannot write the input file");
  if (size > 0 && std::fwrite(data, 1, size, file) != size) Finding("cannot write the input file");
  std::fclose(file);
}

// Every record of `name` up to the first that does not read.
std::vector<Record> ReadAll(runtime::Files& files, const std::string& name,
                            std::span<const FieldType> types, bool* complete) {
  std::vector<Record> records;
  *complete = true;
  files.Open(name, 1, runtime::OpenMode::Input);
  try {
    while (!files.AtEnd(1)) records.push_back(files.Read(1, types));
  } catch (const runtime::RunError& error) {
    const int n = error.number();
    if (n != runtime::kTypeMismatch && n != runtime::kInputPastEnd && n != runtime::kOverflow) {
      Finding("a damaged line gave an unexpected error number");
    }
    *complete = false;
  }
  files.Close();
  return records;
}

// Records made from the input's bytes themselves: each text takes a length
// byte and that many bytes (line ends left out), each number 8 bytes of bits,
// each integer 2 bytes.
std::vector<Record> RecordsFromBytes(std::string_view bytes, std::span<const FieldType> types) {
  std::vector<Record> records;
  std::size_t pos = 0;
  auto take = [&](std::size_t n) {
    const auto part = bytes.substr(pos, n);
    pos += part.size();
    return part;
  };
  while (pos < bytes.size() && records.size() < 64) {
    Record record;
    for (const auto type : types) {
      if (type == T) {
        const auto length = static_cast<unsigned char>(take(1).empty() ? 0 : bytes[pos - 1]);
        std::string text;
        for (char c : take(length)) {
          if (c != '\r' && c != '\n') text += c;
        }
        record.emplace_back(std::move(text));
      } else if (type == N) {
        std::uint64_t bits = 0;
        for (char c : take(8)) bits = bits << 8 | static_cast<unsigned char>(c);
        double value = std::bit_cast<double>(bits);
        if (!std::isfinite(value)) value = static_cast<double>(bits >> 11);
        record.emplace_back(value);
      } else {
        std::uint16_t bits = 0;
        for (char c : take(2)) bits = static_cast<std::uint16_t>(bits << 8 | static_cast<unsigned char>(c));
        record.emplace_back(static_cast<std::int16_t>(bits));
      }
    }
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string folder = Folder();
  WriteFile(folder + "/IN.DAT", data, size);
  runtime::Files files(folder);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  for (std::size_t shape = 0; shape < kShapes.size(); ++shape) {
    const auto types = kShapes[shape];

    // The whole input as one line.
    try {
      const Record record = runtime::DecodeRecordLine(bytes, types);
      const std::string line = runtime::EncodeRecordLine(record);
      if (runtime::DecodeRecordLine(std::string_view(line).substr(0, line.size() - 2), types) !=
          record) {
        Finding("a decoded line does not read back equal");
      }
    } catch (const runtime::RunError&) {
    }

    // Records made from the bytes are written and read back exactly.
    const auto made = RecordsFromBytes(bytes, types);
    for (const auto& record : made) {
      const std::string line = runtime::EncodeRecordLine(record);
      if (runtime::DecodeRecordLine(std::string_view(line).substr(0, line.size() - 2), types) !=
          record) {
        Finding("a record written does not read back equal");
      }
    }

    // The input as a file, and what read of it written again.
    bool complete = false;
    const auto records = ReadAll(files, "IN.DAT", types, &complete);
    if (records.empty()) continue;
    const auto buffering = shape % 2 ? runtime::Buffering::Block : runtime::Buffering::PerRecord;
    files.Open("OUT.DAT", 2, runtime::OpenMode::Output, buffering);
    for (const auto& record : records) files.Write(2, record);
    files.Close();
    const auto again = ReadAll(files, "OUT.DAT", types, &complete);
    if (!complete || again != records) Finding("records written again do not read back equal");
  }
  return 0;
}
