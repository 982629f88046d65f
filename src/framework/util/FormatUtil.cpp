/*
 * Splits a count of seconds into clock parts by integer division and joins them with colons.
 */
#include "framework/util/FormatUtil.h"

#include "framework/values/ValueText.h"

namespace Ostrel {

namespace {

// A part of the clock text: a "0" is put before values below 10.
void AppendPart(std::string& out, long long part) {
    if (part < 10) out += '0';
    Framework::ValueText::Append(out, part);
}

}  // namespace

std::string FormatUtil::M_timeStringToHours(int iTick) {
    const long long seconds = iTick;
    std::string out;
    AppendPart(out, seconds / 3600);
    out += ':';
    // The division drops the seconds and the remainder drops whole hours: 3725 / 60 is 62, and 62
    // % 60 is 2.
    AppendPart(out, seconds / 60 % 60);
    out += ':';
    AppendPart(out, seconds % 60);
    return out;
}

std::string FormatUtil::M_timeStringToMinutes(int iTick) {
    const long long seconds = iTick;
    std::string out;
    AppendPart(out, seconds / 60 % 60);
    out += ':';
    AppendPart(out, seconds % 60);
    return out;
}

}  // namespace Ostrel
