#pragma once
// A map from text to text that the scripts and the panel manager fill, and the
// attribution manager sends as the values of an attribution event. Registered
// with the facade as "DictionaryManager". Main thread only.

#include <map>
#include <string>

#include "frame/mvc/managers/Manager.h"

class DictionaryManager : public DravikGame::Manager {
public:
    using Map = std::map<std::string, std::string>;

    // Empties the map.
    void OnInitDictionary() { dic.clear(); }
    // Sets the entry, replacing an earlier value.
    void OnAddDictionary(std::string eventName, std::string eventValues) {
        dic.insert_or_assign(std::move(eventName), std::move(eventValues));
    }
    // The map itself, not a copy.
    Map& OnGetValue() { return dic; }

private:
    Map dic;
};
