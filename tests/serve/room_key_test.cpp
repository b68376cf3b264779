#include "host/serve/room_key.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(RoomKey, KeysAreLongAndNewEachTime) {
  std::set<std::string> keys;
  for (int i = 0; i < 50; ++i) {
    const std::string key = host::NewRoomKey();
    EXPECT_EQ(key.size(), 64u);
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos) << key;
    keys.insert(key);
  }
  EXPECT_EQ(keys.size(), 50u);
}

TEST(RoomKey, OnlyTheKeyItselfIsTheKey) {
  const std::string key = host::NewRoomKey();
  EXPECT_TRUE(host::SameRoomKey(key, key));
  std::string last = key;
  last.back() = last.back() == '0' ? '1' : '0';
  std::string first = key;
  first.front() = first.front() == '0' ? '1' : '0';
  for (const std::string& other : {std::string(), key.substr(0, 63), key + "0", last, first, std::string(64, '0')}) {
    EXPECT_FALSE(host::SameRoomKey(other, key)) << other;
  }
}

}  // namespace
