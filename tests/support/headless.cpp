#include "support/headless.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace headless {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  const fs::path base = fs::temp_directory_path();
  for (;;) {
    path_ = base / ("suite-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // False means the name is already taken, so the loop tries the next number; other failures
    // throw.
    if (fs::create_directory(path_)) break;
  }
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ignored);
}

std::optional<std::string> TempFolder::Read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  // A file that can't be opened gives nullopt, an empty one an empty string.
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool TempFolder::Exists(const std::string& name) const { return fs::exists(path_ / name); }

std::vector<std::string> TempFolder::Entries() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename());
  // Directory order is unspecified; sorting lets tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

Platform::Platform() { SetClock(1990, 1, 5, 9, 5, 0); }

Platform& Platform::Keys(const std::string& text) {
  for (char c : text) {
    const auto code = static_cast<std::uint8_t>(c);
    // Codes below 32 become control keys: "A\r" queues Char(65), then Control(13).
    script_.push_back(code < 32 ? Key::Control(code) : Key::Char(code));
  }
  return *this;
}

Platform& Platform::Press(Key key) {
  script_.push_back(key);
  return *this;
}

Platform& Platform::Wait(std::chrono::milliseconds by) {
  script_.push_back(Advance{by});
  return *this;
}

Platform& Platform::Then(std::function<void()> look) {
  script_.push_back(std::move(look));
  return *this;
}

void Platform::SetClock(int year, int month, int day, int hour, int minute, int second) {
  using namespace std::chrono;
  const sys_days date = year_month_day{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                                       std::chrono::day{unsigned(day)}};
  wallStart_ = date + hours{hour} + minutes{minute} + seconds{second};
  // Wall time counts from here: set to 9:05:00, then advanced by 90 s, TimeText gives 09:06:30.
  wallAtStart_ = monotonic_;
}

void Platform::Present(runtime::Console&) {}

// The timeout is ignored: an Advance step stands for a wait that ran out. Callbacks run in
// passing, and the search goes on to the next key or advance.
std::optional<Key> Platform::WaitKey(std::chrono::milliseconds) {
  while (!script_.empty()) {
    Step step = std::move(script_.front());
    script_.pop_front();
    if (auto* key = std::get_if<Key>(&step)) return *key;
    if (auto* advance = std::get_if<Advance>(&step)) {
      monotonic_ += advance->by;
      return std::nullopt;
    }
    std::get<std::function<void()>>(step)();
  }
  throw ScriptExhausted{};
}

void Platform::Tone(double hertz, double ticks) { tones_.push_back({hertz, ticks}); }

std::string Platform::DateText() {
  using namespace std::chrono;
  const auto now = wallStart_ + duration_cast<seconds>(monotonic_ - wallAtStart_);
  const year_month_day ymd{floor<days>(now)};
  char text[16];
  std::snprintf(text, sizeof text, "%02u-%02u-%04d", unsigned(ymd.month()), unsigned(ymd.day()),
                int(ymd.year()));
  return text;
}

std::string Platform::TimeText() {
  using namespace std::chrono;
  const auto now = wallStart_ + duration_cast<seconds>(monotonic_ - wallAtStart_);
  const hh_mm_ss<seconds> t{now - floor<days>(now)};
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(t.hours().count()),
                int(t.minutes().count()), int(t.seconds().count()));
  return text;
}

void Platform::Launch(const std::string& name) {
  if (!available.count(name)) throw runtime::RunError(runtime::kFileNotFound);
  // Noted before the throw, since a launch never returns to its caller.
  launches_.push_back(name);
  throw runtime::ProgramEnded{name};
}

Run::Run() : runtime_(std::make_unique<runtime::Runtime>(platform, folder.path().string())) {}

void Run::Start(const std::function<void(runtime::Runtime&)>& routine) {
  try {
    runtime::RunProgramMain(*runtime_, routine);
  } catch (const ScriptExhausted&) {
    exhausted_ = true;
    // The routine was cut off in mid-run, so its files are closed here.
    runtime_->FileCloseAfterFailure();
  }
}

}  // namespace headless
