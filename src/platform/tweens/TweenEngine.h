#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Function.h"

namespace eng {

class GameObject;
struct TweenCore;
struct TweenExtra;
enum class TweenKind : unsigned char;

enum class TweenUpdate { Normal, Fixed, Unscaled };

// Owns every tween: a pool of slots recycled through a free list (handles are index +
// generation), and per update mode a dense list of the top-level tweens to advance. Slots live in
// fixed blocks, so callbacks that create tweens never move the tween being updated. The extra
// records (callbacks, sequence tree) are a second pool, used only by the tweens that need them.
class TweenEngine {
public:
    TweenEngine();
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // The world calls this: Fixed on every physics step, Normal and Unscaled once per frame.
    void Update(TweenUpdate mode, double dt);

    // Live tweens, sequence children and callback entries included.
    int ActiveCount() const { return _activeCount; }
    // Slots ever made; it stops growing once play has warmed up.
    std::size_t PoolSize() const { return _slotCount; }
    // Bytes held for the slots: the hot records, the extra records made so far, the update lists.
    std::size_t SlotBytes() const;
    // Kills every tween whose target or link is this object; returns how many.
    int KillLinked(const GameObject& object, bool complete);

    // Plumbing for the handles (Tween.cpp).
    std::uint32_t Create(TweenKind kind, float duration);
    TweenCore* Resolve(std::uint32_t index, std::uint32_t generation);
    inline TweenCore& Core(std::uint32_t index); // defined in TweenData.h
    // The tween's extra record, made on first use (callbacks, setters, sequences).
    TweenExtra& Extra(std::uint32_t index);
    inline TweenExtra* FindExtra(std::uint32_t index);
    void Kill(std::uint32_t index, bool complete);
    void Complete(std::uint32_t index);
    void Restart(std::uint32_t index);
    void SetMode(std::uint32_t index, TweenUpdate mode);
    void SetDelay(std::uint32_t index, float seconds);
    enum class Place { Append, Join, Insert };
    void AddChild(std::uint32_t sequence, std::uint32_t child, Place place, float at = 0);
    void AddInterval(std::uint32_t sequence, float seconds);
    void AddCallback(std::uint32_t sequence, Action action);

private:
    void Maintain();
    void Begin(std::uint32_t index, TweenCore& c);
    void Render(std::uint32_t index, TweenCore& c, int loop, float t);
    bool Wrap(std::uint32_t index, TweenCore& c);
    void Finish(std::uint32_t index, TweenCore& c);
    void RenderSequence(std::uint32_t index, TweenCore& c, int loop, float position);
    void SeekChildren(std::uint32_t index, float position, bool forward);
    void RenderChild(std::uint32_t index, TweenCore& c, TweenExtra& x, float position, bool forward);
    void Release(std::uint32_t index);
    void FireUpdate(std::uint32_t index);
    inline TweenExtra& ExtraAt(std::uint32_t extra);

    std::vector<std::unique_ptr<TweenCore[]>> _cores;
    std::vector<std::unique_ptr<TweenExtra[]>> _extras;
    std::uint32_t _slotCount = 0;
    std::uint32_t _freeHead = UINT32_MAX;
    std::uint32_t _extraCount = 0;
    std::uint32_t _freeExtra = UINT32_MAX;
    std::vector<std::uint32_t> _lists[3];
    std::vector<std::uint32_t> _pending; // new or re-moded tweens, listed at the next update
    std::vector<std::uint32_t> _dead;    // killed, freed once no list holds them
    bool _dirty = false;
    int _depth = 0;
    int _activeCount = 0;
};

} // namespace eng
