#pragma once

#include <memory>
#include <string>
#include <utility>

namespace engine {

/// A shared, loaded definition of the kind `T`; Assets::load() says what a kind must offer.
/// As a field it is written as the definition's name, or in place as a map.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::string name, std::shared_ptr<const T> data) : name_(std::move(name)), data_(std::move(data)) {}

    explicit operator bool() const { return data_ != nullptr; }
    const T* get() const { return data_.get(); }
    const T& operator*() const { return *data_; }
    const T* operator->() const { return data_.get(); }
    /// Empty for one written in place.
    const std::string& name() const { return name_; }
    /// For caches of derived data, which must notice when the asset goes.
    const std::shared_ptr<const T>& shared() const { return data_; }
    bool operator==(const Asset& other) const { return data_ == other.data_; }

private:
    std::string name_;
    std::shared_ptr<const T> data_;
};

}  // namespace engine
