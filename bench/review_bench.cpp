// A review of a 100,000-record "RENTALS.DAT" in LETSTEAD, every record kept,
// against a plain read and rewrite of the same file (read whole, written to
// another file, one fsync). The ratio is reported, not asserted.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>

#include "programs/registry.h"
#include "assets/rental.h"
#include "runtime/record_line.h"
#include "support/headless.h"

namespace {

constexpr int kRecords = 100000;
const std::string kData = "RENTALS.DAT";

// Records as the entry form writes them: upper-case States and the profit
// equal to income less payments less repairs, so that a review that keeps
// every record writes the file back byte for byte.
std::string RentalFile() {
  std::string bytes;
  bytes.reserve(std::size_t(kRecords) * 120);
  for (int i = 0; i < kRecords; ++i) {
    const double payments = 500 + i % 900;
    const double income = 1200.5 + i % 1700;
    const double repairs = 75.25 + i % 300;
    const runtime::Record record{
        std::to_string(i) + " Elm Street, Apt \"" + std::to_string(i % 40) + "\"",
        std::string("Springfield"),
        std::string("IL"),
        std::to_string(60000 + i % 9999),
        "Jo Doe and Al Poe " + std::to_string(i),
        std::string("01-02-90"),
        std::string(i % 3 ? "RESIDENTIAL" : "COMMERCIAL"),
        payments,
        income,
        repairs,
        income - payments - repairs};
    bytes += runtime::EncodeRecordLine(record);
  }
  return bytes;
}

const std::string& File() {
  static const std::string bytes = RentalFile();
  return bytes;
}

using Clock = std::chrono::steady_clock;

// The same machine's plain read and rewrite of the file.
double PlainRewrite(const headless::TempFolder& folder) {
  const auto start = Clock::now();
  const int in = ::open((folder / kData).c_str(), O_RDONLY);
  std::string bytes;
  char block[1 << 16];
  for (ssize_t n; (n = ::read(in, block, sizeof block)) > 0;) bytes.append(block, std::size_t(n));
  ::close(in);
  const int out = ::open((folder / "COPY.DAT").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(out, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += std::size_t(n);
  }
  ::fsync(out);
  ::close(out);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The processor time of this thread so far, in seconds.
double ThreadSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The ratio is taken between the fastest review and the fastest plain
// rewrite of the run, so that a machine busy with other work now and then
// sways it the least.
void BM_ReviewKeepsEveryRecord(benchmark::State& state) {
  const std::string& bytes = File();
  double bestReview = 0;
  double bestPlain = 0;
  double bestReviewCpu = 0;
  for (auto _ : state) {
    headless::Run run;
    run.folder.Write(kData, bytes);
    // B, one key per record to keep it, ESC at the end.
    run.platform.Keys("B" + std::string(kRecords, ' ') + "\x1b");
    const double cpuStart = ThreadSeconds();
    const auto start = Clock::now();
    run.Start([](runtime::Runtime& rt) { programs::ProgramNamed("LETSTEAD").Run(rt); });
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = ThreadSeconds() - cpuStart;
    state.SetIterationTime(seconds);
    if (!run.exhausted() || run.folder.Read(kData) != bytes) {
      state.SkipWithError("the review did not write the file back as it was");
      break;
    }
    const double plain = PlainRewrite(run.folder);
    if (bestReview == 0 || seconds < bestReview) bestReview = seconds;
    if (bestReviewCpu == 0 || cpu < bestReviewCpu) bestReviewCpu = cpu;
    if (bestPlain == 0 || plain < bestPlain) bestPlain = plain;
  }
  state.counters["records"] = kRecords;
  state.counters["file_MB"] = double(bytes.size()) / 1e6;
  state.counters["review_ms"] = bestReview * 1e3;
  state.counters["review_cpu_ms"] = bestReviewCpu * 1e3;
  state.counters["plain_ms"] = bestPlain * 1e3;
  state.counters["ratio"] = bestPlain > 0 ? bestReview / bestPlain : 0;
}

BENCHMARK(BM_ReviewKeepsEveryRecord)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
