#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/scene/ref.h"

namespace platform {

/// Data that is loaded once and shared. Records outlive every scene, so components keep plain pointers to them.
class Record : public Tracked {
public:
    std::string name;
};

/// The application's built-in records, by kind and name.
class RecordStore {
public:
    /// Makes a record with the code's defaults.
    template <class T>
    T& Create(const std::string& name) {
        auto record = std::make_unique<T>();
        record->name = name;
        return static_cast<T&>(*records.emplace(Key{typeid(T), name}, std::move(record))->second);
    }

    /// The record that was created as exactly a `T` under that name.
    template <class T>
    T* Find(const std::string& name) const {
        const auto found = records.find(Key{typeid(T), name});
        return found != records.end() ? static_cast<T*>(found->second.get()) : nullptr;
    }

private:
    using Key = std::pair<std::type_index, std::string>;

    std::multimap<Key, std::unique_ptr<Record>> records;
};

RecordStore& Records();

}  // namespace platform
