#pragma once
// Names the cases of a parameterised test over Lua functions after the
// functions: the last part of the dotted name, with anything but letters and
// digits as '_' ("BinderTest.statics" -> "statics").
//
//     INSTANTIATE_TEST_SUITE_P(Scripts, BinderScript, ::testing::Values("BinderTest.statics"),
//                              testsupport::LuaCaseName);

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace testsupport {

inline std::string LuaCaseName(const ::testing::TestParamInfo<const char*>& info) {
    std::string_view name(info.param);
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos) name.remove_prefix(dot + 1);
    std::string out;
    for (char c : name) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out.empty() ? "case" + std::to_string(info.index) : out;
}

}  // namespace testsupport
