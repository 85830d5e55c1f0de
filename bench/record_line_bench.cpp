// Record lines written and read per second, through the files of a data
// folder, and a whole review of a large file against a plain copy of it.
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "runtime/files.h"
#include "runtime/record_line.h"
#include "support/headless.h"

namespace {

using runtime::Buffering;
using runtime::FieldType;
using runtime::Files;
using runtime::OpenMode;
using runtime::Record;

constexpr FieldType T = FieldType::Text;
constexpr FieldType N = FieldType::Number;
// Has to match, position by position, what Rental() returns: seven texts, then four numbers.
// Reading and decoding go by these types, not by the data.
constexpr std::array kRental{T, T, T, T, T, T, T, N, N, N, N};
constexpr int kReviewRecords = 100000;

// Depends on i alone, so each run and each benchmark gets the same data. For i = 12345 the
// payments are 100 + 621 + 0.45 = 721.45, the income 450.25 + 138 = 588.25 and the repairs 80.5 +
// 4 = 84.5. The last field is then about -217.70, so negative numbers go through the line format
// too.
Record Rental(int i) {
  const double payments = 100 + i % 977 + (i % 100) / 100.0;
  const double income = 450.25 + i % 313;
  const double repairs = 80.5 + i % 41;
  // The quotes inside the holder's name make the line format deal with quote characters within a
  // text.
  return {"1" + std::to_string(i) + " ELM STREET", std::string("SPRINGFIELD"), std::string("IL"),
          std::string("62704"), std::string("J. \"JOE\" DOE"), std::string("01-05-1990"),
          std::string("RESIDENTIAL"), payments, income, repairs, income - payments - repairs};
}

std::vector<Record> Rentals(int count) {
  std::vector<Record> records;
  records.reserve(count);
  for (int i = 0; i < count; ++i) records.push_back(Rental(i));
  return records;
}

// Call it after the timing loop, when iterations() holds the final count. kIsRate divides the
// total by the measured time: 10 iterations of 10000 lines in 0.5 seconds show as 200000 per
// second.
void CountLines(benchmark::State& state, std::int64_t linesPerIteration) {
  state.counters["lines"] = benchmark::Counter(
      static_cast<double>(state.iterations() * linesPerIteration), benchmark::Counter::kIsRate);
}

void WriteLines(benchmark::State& state, Buffering buffering) {
  headless::TempFolder folder;
  Files files{folder.path()};
  // Made before the loop, so that building the strings is not timed.
  const auto records = Rentals(10000);
  for (auto _ : state) {
    // Open and Close are timed together with the writes, so the two bufferings are compared over a
    // whole file and not over the Write calls alone.
    files.Open("RENTALS.DAT", 1, OpenMode::Output, buffering);
    for (const auto& record : records) files.Write(1, record);
    files.Close();
  }
  CountLines(state, static_cast<std::int64_t>(records.size()));
}

void BM_WriteLinesPerRecord(benchmark::State& state) { WriteLines(state, Buffering::PerRecord); }
void BM_WriteLinesBlock(benchmark::State& state) { WriteLines(state, Buffering::Block); }
BENCHMARK(BM_WriteLinesPerRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLinesBlock)->Unit(benchmark::kMillisecond);

// A folder holding a data file of `count` rental records.
struct DataFile {
  explicit DataFile(int count) : files(folder.path()) {
    files.Open("RENTALS.DAT", 1, OpenMode::Output, Buffering::Block);
    for (const auto& record : Rentals(count)) files.Write(1, record);
    // Frees channel 1, which the benchmarks open again on the same Files object.
    files.Close();
  }
  // Must stay declared before `files`: members are constructed in this order, and `files` takes
  // its path from the folder. They are destroyed in reverse, so the folder goes last.
  headless::TempFolder folder;
  Files files;
};

void BM_ReadLines(benchmark::State& state) {
  DataFile data(kReviewRecords);
  for (auto _ : state) {
    // Opened anew in each iteration, because the loop below leaves the channel at the end of the
    // file.
    data.files.Open("RENTALS.DAT", 1, OpenMode::Input);
    while (!data.files.AtEnd(1)) benchmark::DoNotOptimize(data.files.Read(1, kRental));
    data.files.Close();
  }
  CountLines(state, kReviewRecords);
}
BENCHMARK(BM_ReadLines)->Unit(benchmark::kMillisecond);

// What a review that keeps every record does with the files: each record
// read on channel 1 and kept on channel 2, then the data file replaced.
void Review(benchmark::State& state, Buffering buffering) {
  DataFile data(kReviewRecords);
  auto& files = data.files;
  for (auto _ : state) {
    files.Open("RENTALS.DAT", 1, OpenMode::Input);
    files.Open("TEMP.DAT", 2, OpenMode::Output, buffering);
    while (!files.AtEnd(1)) files.Write(2, files.Read(1, kRental));
    // Has to come while channel 2 is still open, and before the new file takes the place of the
    // data file. Only the block variant pays for it here.
    if (buffering == Buffering::Block) files.Sync(2);
    files.Close();
    // The output becomes the next iteration's input. As each record is kept, the count stays at
    // kReviewRecords, which the line rate below relies on.
    files.Replace("TEMP.DAT", "RENTALS.DAT");
  }
  CountLines(state, kReviewRecords);
}
void BM_ReviewPerRecord(benchmark::State& state) { Review(state, Buffering::PerRecord); }
void BM_ReviewBlock(benchmark::State& state) { Review(state, Buffering::Block); }
BENCHMARK(BM_ReviewPerRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReviewBlock)->Unit(benchmark::kMillisecond);

// The floor for a review: the same file read and written again in large
// blocks, no line looked at.
void BM_PlainReadAndRewrite(benchmark::State& state) {
  DataFile data(kReviewRecords);
  const auto from = (data.folder / "RENTALS.DAT").string();
  const auto to = (data.folder / "TEMP.DAT").string();
  std::vector<char> buffer(64 * 1024);
  for (auto _ : state) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (in < 0 || out < 0) {
      state.SkipWithError("cannot open the files");
      break;
    }
    ssize_t n;
    // read gives 0 at the end of the file and -1 on an error, and both end the loop, so `n` has to
    // be signed.
    while ((n = ::read(in, buffer.data(), buffer.size())) > 0) {
      // A short write counts as a failure too, since the result must equal the bytes just read.
      if (::write(out, buffer.data(), static_cast<std::size_t>(n)) != n) {
        state.SkipWithError("cannot write");
        break;
      }
    }
    ::close(in);
    ::close(out);
    ::rename(to.c_str(), from.c_str());
  }
  CountLines(state, kReviewRecords);
}
BENCHMARK(BM_PlainReadAndRewrite)->Unit(benchmark::kMillisecond);

// The line format alone.
void BM_EncodeLine(benchmark::State& state) {
  // Encoded again and again from one record, so neither building the record nor any file work is
  // timed.
  const auto record = Rental(12345);
  for (auto _ : state) benchmark::DoNotOptimize(runtime::EncodeRecordLine(record));
  CountLines(state, 1);
}
BENCHMARK(BM_EncodeLine);

void BM_DecodeLine(benchmark::State& state) {
  std::string line = runtime::EncodeRecordLine(Rental(12345));
  // The encoder ends a line with two bytes of line end, which the decoder is not given, so they
  // are cut off once before the timing.
  line.resize(line.size() - 2);
  for (auto _ : state) benchmark::DoNotOptimize(runtime::DecodeRecordLine(line, kRental));
  CountLines(state, 1);
}
BENCHMARK(BM_DecodeLine);

}  // namespace
