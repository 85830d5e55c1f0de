// Two TILLBOX programs storing their records in one folder, each in its own
// terminal: whatever the timing, and with either program killed at any
// moment, "CASH.DAT" holds one whole record, the old one or one that a
// program showed as stored (both shown stored: the later one); no program
// shows its error screen, and no scratch file stays after a store that ended.
#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "child_run.h"
#include "held_sync.h"
#include "support/headless.h"

namespace {

using childrun::Child;
using childrun::Ended;
using childrun::RunInChild;
using headless::TempFolder;

const std::string kCash = "CASH.DAT";
const std::string kOldLine = "1,2,3,4,5,15\r\n";

// A store and the line it leaves.
struct Store {
  const char* what;
  std::string keys;
  std::string line;
};
// An entry anew, and a review that corrects the first amount of the old line.
const Store kEntry{"an entry", "A100\r\r\r\r\rF", "100,0,0,0,0,100\r\n"};
const Store kOtherEntry{"another entry", "A200\r\r\r\r\rF", "200,0,0,0,0,200\r\n"};
const Store kReview{"a review", "BC\r10\r    \x1b", "10,2,3,4,5,24\r\n"};
// The review's line when it read the record of either entry.
const std::string kReviewOfAnEntry = "10,0,0,0,0,10\r\n";

std::function<void(headless::Platform&)> Keys(const Store& s) {
  return [&s](headless::Platform& p) { p.Keys(s.keys); };
}

// The entries of the folder other than the data file.
std::vector<std::string> Others(const TempFolder& folder) {
  std::vector<std::string> others;
  for (const std::string& name : folder.Entries())
    if (name != kCash) others.push_back(name);
  return others;
}

// The first program held between its scratch file written and its rename;
// the second stores meanwhile; the first then goes on. Both show their menu
// again, and the first, whose rename comes later, has the file.
TEST(CashStores, AStoreWhileAnotherIsHeldBeforeItsRename) {
  for (const Store* first : {&kEntry, &kReview}) {
    SCOPED_TRACE(first->what);
    TempFolder folder;
    folder.Write(kCash, kOldLine);
    heldsync::Hold hold;
    Child held(folder, "TILLBOX", Keys(*first), [&hold] { hold.Arm(); });
    ASSERT_TRUE(hold.Reached());
    // Its line is written whole in a file of its own; the old one stands.
    EXPECT_EQ(folder.Read(kCash), kOldLine);
    const std::vector<std::string> scratch = Others(folder);
    ASSERT_EQ(scratch.size(), 1u);
    EXPECT_EQ(folder.Read(scratch[0]), first->line);

    EXPECT_EQ(RunInChild(folder, "TILLBOX", Keys(kOtherEntry)), Ended::Quietly);
    EXPECT_EQ(folder.Read(kCash), kOtherEntry.line);
    EXPECT_EQ(Others(folder), scratch);

    hold.Release();
    EXPECT_EQ(held.Wait(), Ended::Quietly);
    EXPECT_EQ(folder.Read(kCash), first->line);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{kCash});
  }
}

// Both held at once, each with a scratch file of its own, then let go one
// after the other: the one let go last has the file.
TEST(CashStores, TwoHeldAtOnceEndInTheOrderLetGo) {
  for (bool entryLast : {false, true}) {
    SCOPED_TRACE(entryLast ? "the entry let go last" : "the review let go last");
    TempFolder folder;
    folder.Write(kCash, kOldLine);
    heldsync::Hold entryHold, reviewHold;
    Child entry(folder, "TILLBOX", Keys(kEntry), [&entryHold] { entryHold.Arm(); });
    Child review(folder, "TILLBOX", Keys(kReview), [&reviewHold] { reviewHold.Arm(); });
    ASSERT_TRUE(entryHold.Reached());
    ASSERT_TRUE(reviewHold.Reached());
    EXPECT_EQ(Others(folder).size(), 2u);
    EXPECT_EQ(folder.Read(kCash), kOldLine);

    struct Held {
      heldsync::Hold* hold;
      Child* child;
      const Store* store;
    };
    std::vector<Held> order{{&entryHold, &entry, &kEntry}, {&reviewHold, &review, &kReview}};
    if (entryLast) std::swap(order[0], order[1]);
    for (const Held& h : order) {
      h.hold->Release();
      EXPECT_EQ(h.child->Wait(), Ended::Quietly);
      EXPECT_EQ(folder.Read(kCash), h.store->line);
    }
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{kCash});
  }
}

// A kill inside the window leaves the old record, or the record that the
// other program stored meanwhile; the next store takes away the scratch
// file that the killed program left.
TEST(CashStores, AKillInsideTheWindowLeavesTheRecordOnFile) {
  for (bool otherStoresFirst : {false, true}) {
    SCOPED_TRACE(otherStoresFirst ? "another store before the kill" : "the kill alone");
    TempFolder folder;
    folder.Write(kCash, kOldLine);
    heldsync::Hold hold;
    Child held(folder, "TILLBOX", Keys(kEntry), [&hold] { hold.Arm(); });
    ASSERT_TRUE(hold.Reached());
    if (otherStoresFirst) {
      EXPECT_EQ(RunInChild(folder, "TILLBOX", Keys(kOtherEntry)), Ended::Quietly);
    }
    held.Kill();
    EXPECT_EQ(held.Wait(), Ended::Killed);
    EXPECT_EQ(folder.Read(kCash), otherStoresFirst ? kOtherEntry.line : kOldLine);
    EXPECT_EQ(Others(folder).size(), 1u);

    EXPECT_EQ(RunInChild(folder, "TILLBOX", Keys(kReview)), Ended::Quietly);
    EXPECT_EQ(folder.Read(kCash),
              otherStoresFirst ? kReviewOfAnEntry : kReview.line);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{kCash});
  }
}

// Two stores started together at random moments, one of them killed at a
// random moment in half the runs.
TEST(CashStores, TwoStoresAtAnyTimingKeepOneWholeRecord) {
  std::mt19937 random(11);
  int bothStored = 0;
  for (int run = 0; run < 40; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    TempFolder folder;
    folder.Write(kCash, kOldLine);
    const Store* stores[2] = {&kEntry, run % 4 < 2 ? &kOtherEntry : &kReview};
    const int killed = run % 2 == 0 ? static_cast<int>(random() % 2) : -1;
    std::vector<std::unique_ptr<Child>> children;
    for (int i = 0; i < 2; ++i) {
      const auto pause = std::chrono::microseconds(random() % 3000);
      children.push_back(std::make_unique<Child>(
          folder, "TILLBOX",
          [s = stores[i], pause](headless::Platform& p) {
            p.Then([pause] { std::this_thread::sleep_for(pause); });
            p.Keys(s->keys);
          },
          std::function<void()>{}));
    }
    Ended ended[2];
    for (int i = 0; i < 2; ++i) {
      ended[i] = children[i]->Wait(i == killed ? std::optional(std::chrono::microseconds(
                                                     random() % 6000))
                                               : std::nullopt);
    }
    const std::string bytes = folder.Read(kCash).value_or("<missing>");
    std::vector<std::string> allowed;
    for (int i = 0; i < 2; ++i) {
      if (i == killed) {
        EXPECT_TRUE(ended[i] == Ended::Killed || ended[i] == Ended::Quietly) << int(ended[i]);
      } else {
        EXPECT_EQ(ended[i], Ended::Quietly);
      }
      // A program killed after its rename has stored its record too; a
      // review stores what it read, corrected.
      allowed.push_back(stores[i]->line);
      if (stores[i] == &kReview) allowed.push_back(kReviewOfAnEntry);
    }
    if (killed >= 0 && ended[killed] == Ended::Killed) {
      allowed.push_back(kOldLine);
      // At most the killed program's scratch file stays.
      EXPECT_LE(Others(folder).size(), 1u);
    } else {
      ++bothStored;
      EXPECT_EQ(folder.Entries(), std::vector<std::string>{kCash});
    }
    EXPECT_TRUE(std::find(allowed.begin(), allowed.end(), bytes) != allowed.end()) << bytes;
  }
  EXPECT_GT(bothStored, 0);
}

}  // namespace
