#pragma once
#include <atomic>
#include <climits>
#include <string>
#include <string_view>

namespace eng {

// The persistent key-value store of ints, floats and strings. Reads come from memory. A key holds
// one type: reading it as another type gives the default, writing it as another type replaces it.
// Called from the main loop only.
class KeyValueStore {
public:
    virtual ~KeyValueStore();

    virtual int GetInt(std::string_view key, int def = 0) const = 0;
    // A whole number read with its checks, for values that must make sense (a wallet, a switch).
    // A value of another type reads as `def`, one outside [min, max] as the nearer end; either
    // way the store says so in one warning per key while it lives (a value read every frame too).
    virtual int ReadInt(std::string_view key, int def, int min = INT_MIN, int max = INT_MAX) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual float GetFloat(std::string_view key, float def = 0) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view def = "") const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Commits every change so far and syncs it to storage before returning. False when the changes
    // could not be saved (the failure is logged).
    virtual bool Flush() = 0;
    // Called by the engine at the end of every frame: this frame's changes are committed together.
    virtual void EndFrame() = 0;
    // Commits everything; later changes stay in memory only.
    virtual void Close() = 0;
    // False when nothing reaches storage (another copy of the game owns the file, it cannot be
    // written, ...): the values then live in memory only, and the player should be told.
    virtual bool IsPersistent() const { return true; }

    static KeyValueStore* Current();
    static void SetCurrent(KeyValueStore* store);

private:
    static std::atomic<KeyValueStore*> _current;
};

// The game's access to the current store. Without one, reads give the default and writes are
// dropped with an error in the log.
struct Prefs {
    static int GetInt(std::string_view key, int def = 0);
    static int ReadInt(std::string_view key, int def, int min = INT_MIN, int max = INT_MAX);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float def = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view def = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Flush();
    // False without a store, or with one that saves nothing.
    static bool IsPersistent();
};

} // namespace eng
