/*
 * Gives a preference key a type and a default, so that callers read and write it like a value.
 * `value` checks that the key is stored and only then calls `Read`, while `setValue` goes straight
 * to `Write`; the subclasses supply these two for each stored form.
 */
#pragma once

#include <string>
#include <utility>

#include "toolkit/prefs/PlayerPrefsUtils.h"

namespace VelmarTools {

/// A preference key with its default. Nothing is cached, and the default is never stored.
template <class T>
class InPrefs {
public:
    std::string key;
    T defaultValue;

    InPrefs(std::string prefsKey, T whenAbsent)
        : key(std::move(prefsKey)), defaultValue(std::move(whenAbsent)) {}
    virtual ~InPrefs() = default;

    // The check comes first because `EnumInPrefs` reads without a default.
    T value() const { return Preferences::Has(key) ? Read() : defaultValue; }
    // Storing a value equal to the default still creates the key, and later changes of the default
    // no longer show.
    void setValue(const T& value) const { Write(value); }
    // Every conversion reads the store again.
    operator T() const { return value(); }

protected:
    virtual T Read() const = 0;
    virtual void Write(const T& value) const = 0;
};

class BoolInPrefs : public InPrefs<bool> {
public:
    using InPrefs::InPrefs;

protected:
    bool Read() const override { return PlayerPrefsUtils::GetBool(key, defaultValue); }
    void Write(const bool& value) const override { PlayerPrefsUtils::SetBool(key, value); }
};

class IntInPrefs : public InPrefs<int> {
public:
    using InPrefs::InPrefs;

protected:
    int Read() const override { return Preferences::GetInt(key, defaultValue); }
    void Write(const int& value) const override { Preferences::SetInt(key, value); }
};

class FloatInPrefs : public InPrefs<float> {
public:
    using InPrefs::InPrefs;

protected:
    float Read() const override { return Preferences::GetFloat(key, defaultValue); }
    void Write(const float& value) const override { Preferences::SetFloat(key, value); }
};

class StringInPrefs : public InPrefs<std::string> {
public:
    using InPrefs::InPrefs;

protected:
    std::string Read() const override { return Preferences::GetString(key, defaultValue); }
    void Write(const std::string& value) const override { Preferences::SetString(key, value); }
};

/// For a registered enumeration. Reading a text that names no value throws.
template <class T>
class EnumInPrefs : public InPrefs<T> {
public:
    using InPrefs<T>::InPrefs;

protected:
    // `this->` is needed because the base depends on `T`, so a plain `key` would not be found.
    T Read() const override { return PlayerPrefsUtils::GetEnum<T>(this->key); }
    void Write(const T& value) const override { PlayerPrefsUtils::SetEnum(this->key, value); }
};

}  // namespace VelmarTools
