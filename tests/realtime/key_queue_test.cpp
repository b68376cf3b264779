#include "host/realtime/key_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host {
namespace {

std::vector<std::string> Letters(int count, char first = 'a') {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back(std::string(1, static_cast<char>(first + i % 26)));
  return keys;
}

std::vector<std::string> TakeAll(KeyQueue& queue) {
  std::vector<std::string> taken;
  while (std::optional<std::string> key = queue.Take()) taken.push_back(*key);
  return taken;
}

TEST(KeyQueue, TypedKeysFillTheFifteenKeyBufferAndNoMore) {
  KeyQueue queue;
  for (const std::string& key : Letters(20)) queue.Typed(key);
  EXPECT_EQ(TakeAll(queue), Letters(15));
  EXPECT_TRUE(queue.Empty());
  // Taking makes room again.
  for (const std::string& key : Letters(15)) queue.Typed(key);
  queue.Take();
  queue.Typed("z");
  queue.Typed("y");
  std::vector<std::string> expected = Letters(15);
  expected.erase(expected.begin());
  expected.push_back("z");
  EXPECT_EQ(TakeAll(queue), expected);
}

TEST(KeyQueue, ABurstIsKeptWholeInOrderAndLeavesTheBufferItsRoom) {
  KeyQueue queue;
  queue.Typed("1");
  queue.Arrived(Letters(200));  // a paste
  for (const std::string& key : Letters(20, 'A')) queue.Arrived({key});  // typed one at a time
  std::vector<std::string> expected = {"1"};
  for (const std::string& key : Letters(200)) expected.push_back(key);
  for (const std::string& key : Letters(14, 'A')) expected.push_back(key);
  EXPECT_EQ(TakeAll(queue), expected);
}

TEST(KeyQueue, PastedKeysAreKeptEvenOneAtATimeAndClearEmptiesTheBuffer) {
  KeyQueue queue;
  for (const std::string& key : Letters(15)) queue.Typed(key);
  for (const std::string& key : Letters(30, 'A')) queue.Pasted({key});
  queue.Typed("!");  // the buffer is full
  EXPECT_EQ(TakeAll(queue).size(), 45u);
  for (const std::string& key : Letters(15)) queue.Typed(key);
  queue.Clear();
  EXPECT_TRUE(queue.Empty());
  for (const std::string& key : Letters(15)) queue.Typed(key);
  EXPECT_EQ(TakeAll(queue).size(), 15u);
}

}  // namespace
}  // namespace host
