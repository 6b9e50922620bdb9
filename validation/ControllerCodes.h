// The edit codes the controller raises itself, for every form, outside the
// dispatch tables: the tag structure, mandatory fields, length and repeats.
// The data-type codes come from the data-type dispatch (DataTypeCode).
#pragma once

#include <array>
#include <string_view>

namespace zm::ControllerCode {

inline constexpr std::string_view InvalidTag = "V3";        // unknown tag, or a value the lines refused
inline constexpr std::string_view MissingEndTag = "V4";     // no ZZZ
inline constexpr std::string_view GroupSequence = "V5";     // a row of a group out of order or short
inline constexpr std::string_view TooLong = "V7";           // longer than the field's maximum length
inline constexpr std::string_view DuplicateTag = "V8";      // a tag that may appear once appears again
inline constexpr std::string_view Mandatory = "V17";        // a mandatory field missing or blank
inline constexpr std::string_view TooManyRepeats = "V55";   // more repeats or group rows than allowed
inline constexpr std::string_view DataAfterEndTag = "V76";  // lines after ZZZ

inline constexpr std::array All = {InvalidTag, MissingEndTag, GroupSequence,  TooLong,
                                   DuplicateTag, Mandatory,   TooManyRepeats, DataAfterEndTag};

}  // namespace zm::ControllerCode
