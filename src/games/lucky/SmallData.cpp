/*
 * Turns the JSON text of the reward tables into three vectors of plain records. Load fetches the
 * text and hands it to Parse, which runs Table once per list; Table builds the rows and calls a
 * lambda that fills their fields through the Read overloads. Malformed JSON does not throw: the
 * reasons are gathered as text, and Load puts them in a single log line.
 */
#include "games/lucky/SmallData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/math/Convert.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace {

using Json = nlohmann::json;

// Leaves out alone when the key is absent or the value is not a number, so the record's
// initialiser stands. Integers are clamped before the cast: 3000000000 is stored as 2147483647.
void Read(const Json& o, const char* key, int& out) {
    const auto it = o.find(key);
    if (it == o.end()) return;
    if (it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        out = v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int>(v);
    } else if (it->is_number()) {
        out = engine::convert::ToInt(it->get<double>());
    }
}
void Read(const Json& o, const char* key, float& out) {
    const auto it = o.find(key);
    if (it != o.end() && it->is_number()) out = it->get<float>();
}
void Read(const Json& o, const char* key, std::string& out) {
    const auto it = o.find(key);
    if (it != o.end() && it->is_string()) out = it->get<std::string>();
}

template <class Row, class Fill>
std::vector<Row> Table(const Json& root, const char* key, std::string& error, Fill fill) {
    std::vector<Row> rows;
    const auto it = root.find(key);
    // An absent or null list adds no message here; Load notices it by the empty vector.
    if (it == root.end() || it->is_null()) return rows;
    if (!it->is_array()) {
        if (!error.empty()) error += "; ";
        error += std::string("\"") + key + "\" is not a list";
        return rows;
    }
    for (const auto& o : *it) {
        Row row;
        // An element that is not an object still adds a default row, so the rows after it keep
        // their index, which for the wheel decides the angle of the slot.
        if (o.is_object()) fill(o, row);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

SmallData SmallData::Parse(std::string_view text, std::string* error) {
    SmallData data;
    std::string why;
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        if (error) *error = "not a JSON object";
        return data;
    }
    data.Wheel = Table<WheelData>(root, "Wheel", why, [](const Json& o, WheelData& r) {
        Read(o, "id", r.id);
        Read(o, "WheelNum", r.WheelNum);
        Read(o, "Probability", r.Probability);
        Read(o, "Type", r.Type);
        Read(o, "Icon", r.Icon);
    });
    data.slot_config = Table<SlotsInfo>(root, "slot_config", why, [](const Json& o, SlotsInfo& r) {
        Read(o, "id", r.id);
        Read(o, "wheel1", r.wheel1);
        Read(o, "wheel2", r.wheel2);
        Read(o, "wheel3", r.wheel3);
        Read(o, "rewardid", r.rewardid);
        Read(o, "rewardnum", r.rewardnum);
        Read(o, "probability", r.probability);
        Read(o, "icon", r.icon);
    });
    data.ScratchCard =
        Table<ScratchCardData>(root, "ScratchCard", why, [](const Json& o, ScratchCardData& r) {
            Read(o, "id", r.id);
            Read(o, "scratchIcon", r.scratchIcon);
            Read(o, "ScratchCardAward", r.ScratchCardAward);
            Read(o, "ScratchCardNum", r.ScratchCardNum);
            Read(o, "Probability", r.Probability);
            Read(o, "Icon", r.Icon);
        });
    // Written on success too, as an empty string, so an old message in the caller's variable does
    // not survive.
    if (error) *error = why;
    return data;
}

SmallData SmallData::Load() {
    const auto asset = engine::Resources::Load<engine::TextAsset>("luckyconfig");
    if (!asset) {
        engine::Debug::LogError(
            "luckyconfig: the packaged resource is missing; the lucky games have no tables");
        return {};
    }
    std::string error;
    SmallData data = Parse(asset->text(), &error);
    std::string empty;
    auto note = [&empty](bool isEmpty, const char* name) {
        if (!isEmpty) return;
        empty += empty.empty() ? "" : ", ";
        empty += name;
    };
    note(data.Wheel.empty(), "Wheel");
    note(data.slot_config.empty(), "slot_config");
    note(data.ScratchCard.empty(), "ScratchCard");
    // Text that failed to parse leaves all three tables empty, so the line then carries the reason
    // and all three names.
    if (!error.empty() || !empty.empty())
        engine::Debug::LogError("luckyconfig: " + (error.empty() ? std::string() : error + "; ") +
                                "empty tables: " + empty + " (their games are skipped)");
    return data;
}
