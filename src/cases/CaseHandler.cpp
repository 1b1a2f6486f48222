#include "cases/CaseHandler.h"

#include <algorithm>
#include <climits>

#include "cases/CaseSaved.h"
#include "cases/CaseWindow.h"
#include "cases/OpenCaseHandler.h"
#include "common/PersistentInstance.h"
#include "heroes/Hero.h"
#include "heroes/HeroProgress.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Tally.h"
#include "run/Money.h"

namespace {

constexpr std::size_t NAME_ROOM = 64;
constexpr std::size_t TEXT_ROOM = 4096;

// Counter names by kind, whole, so counting builds no string.
const char* Counter(const char* const (&names)[4], CaseRarity rarity) {
    const int i = static_cast<int>(rarity);
    return names[i >= 0 && i <= Case::MAX_RARITY ? i : 0];
}
constexpr const char* DROPPED[] = {"cases.drop.alliance", "cases.drop.engineer", "cases.drop.mystical", "cases.drop.titan"};
constexpr const char* OPENED[] = {"cases.opened.alliance", "cases.opened.engineer", "cases.opened.mystical", "cases.opened.titan"};

} // namespace

void CaseHandler::Awake() {
    if (!ClaimPersistentInstance(*this)) return;
    _cases.reserve(MAX_CASES);
    _spares.reserve(2 * MAX_CASES);
    for (std::size_t i = 0; i < MAX_CASES; ++i) KeepSpare(std::make_shared<Case>());
    _saveText.reserve(TEXT_ROOM);
    // The keys the cases write later exist from the start with their defaults, so their first
    // change (a hint, a wait, a claim) is not a new key for the store.
    for (const char* key : {"CanOpenCase"})
        if (!eng::Prefs::HasKey(key)) eng::Prefs::SetInt(key, 1);
    for (const char* key : {"HadCase", "CaseLastTime"})
        if (!eng::Prefs::HasKey(key)) eng::Prefs::SetInt(key, 0);
    LoadCases();
    std::stable_sort(CasesSO.begin(), CasesSO.end(), [](const CaseSO& a, const CaseSO& b) { return a.ChanceToDrop > b.ChanceToDrop; });
}

void CaseHandler::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CaseHandler::LoadCases() {
    _cases.clear();
    bool sound = true;
    if (eng::Prefs::HasKey(_savedCasesKey)) {
        const CaseWrapper wrapper = CaseSaved::Read(eng::Prefs::GetString(_savedCasesKey), &sound);
        const std::int64_t now = Case::Now();
        for (const CaseDTO& dto : wrapper.Cases) {
            auto c = std::make_shared<Case>(dto);
            // A start after now is a clock set back (or damage): the wait starts again from now,
            // so the countdown never runs longer than the case's wait.
            if (c->TimeStartOpen > now) {
                eng::Debug::LogWarning("SavedCases: \"" + c->Name + "\" started in the future; its wait starts again now");
                c->TimeStartOpen = c->OpenStarted ? now - 1 : 0;
                sound = false;
            }
            _cases.push_back(std::move(c));
        }
    }
    // The lock says whether a case waits; the cases themselves are the truth. A stale 0 would lock
    // every case for good, a 1 beside a waiting case would let a second wait start.
    const Case* waiting = WaitingCase();
    const int lock = waiting ? 0 : 1;
    const int stored = eng::Prefs::ReadInt(_canOpenCaseKey, lock, 0, 1); // a wrong type or range is logged
    if (stored != lock)
        eng::Debug::LogWarning(waiting ? "CanOpenCase: 1 while \"" + waiting->Name + "\" waits; one wait at a time, so it is 0 again"
                                       : std::string("CanOpenCase: 0 with no case waiting; the wait is free again"));
    if (eng::Prefs::GetInt(_canOpenCaseKey, -1) != lock) eng::Prefs::SetInt(_canOpenCaseKey, lock);
    // What could not be read is replaced by the sound form at once; a sound text is written back
    // too (in the load's frame), which gives the store's copy its room.
    if (!sound) SaveCases();
    else if (eng::Prefs::HasKey(_savedCasesKey)) WriteCases();
}

const Case* CaseHandler::WaitingCase() const {
    for (const auto& c : _cases)
        if (c->OpenStarted) return c.get();
    return nullptr;
}

bool CaseHandler::CanOpenCase() const { return eng::Prefs::GetInt(_canOpenCaseKey, 1) == 1 || !WaitingCase(); }

std::shared_ptr<Case> CaseHandler::TakeSpare() {
    if (_spares.empty()) return std::make_shared<Case>();
    std::shared_ptr<Case> spare = std::move(_spares.back());
    _spares.pop_back();
    return spare;
}

// A case no slot holds any more is kept for the next drop.
void CaseHandler::KeepSpare(std::shared_ptr<Case> used) {
    if (used.use_count() != 1 || _spares.size() == _spares.capacity()) return;
    used->Name.reserve(NAME_ROOM);
    used->RussianName.reserve(NAME_ROOM);
    _spares.push_back(std::move(used));
}

void CaseHandler::WriteCases() {
    // The store's copy of the text gets its room once, in the same frame as the real text.
    if (!_storeRoomMade) {
        _storeRoomMade = true;
        eng::Prefs::SetString(_savedCasesKey, std::string(TEXT_ROOM, ' '));
    }
    CaseSaved::Write(_cases, _saveText);
    eng::Prefs::SetString(_savedCasesKey, _saveText);
}

void CaseHandler::SaveCases() {
    WriteCases();
    eng::Prefs::Flush();
}

void CaseHandler::AddCase(const CaseSO& caseSO) {
    if (!CanDrop()) return;
    std::shared_ptr<Case> dropped = TakeSpare();
    dropped->Assign(caseSO);
    _cases.push_back(std::move(dropped));
    SaveCases();
    eng::Tally::Count(Counter(DROPPED, caseSO.Rarity));
    CasesChanged.Invoke();
}

void CaseHandler::DelCase(const Case& caseToDel) {
    const auto it = std::find_if(_cases.begin(), _cases.end(), [&](const auto& c) { return c.get() == &caseToDel; });
    if (it == _cases.end()) return;
    std::shared_ptr<Case> removed = std::move(*it);
    _cases.erase(it);
    SaveCases();
    KeepSpare(std::move(removed));
    CasesChanged.Invoke();
}

void CaseHandler::StartOpenCase(Case& caseToOpen, int index) {
    if (!Holds(index)) return;
    if (!CanOpenCase()) {
        if (_cantOpenCaseWindow && _windowParent.Get()) eng::Instantiate(*_cantOpenCaseWindow, &_windowParent.Get()->GetTransform());
        eng::Tally::Count("cases.cantopen");
        return;
    }
    Case& stored = *_cases[static_cast<std::size_t>(index)];
    const std::int64_t start = Case::Now() - 1;
    for (Case* c : {&stored, &caseToOpen}) {
        c->OpenStarted = true;
        c->TimeStartOpen = start;
    }
    // The started wait and the lock land together, so a kill cannot leave a second wait free.
    eng::Prefs::SetInt(_canOpenCaseKey, 0);
    SaveCases();
    eng::Tally::Count("cases.started");
    CasesChanged.Invoke();
}

bool CaseHandler::LoadDataCase(Case& caseToOpen, int index) {
    if (!Holds(index)) return false;
    std::shared_ptr<Case> stored = _cases[static_cast<std::size_t>(index)];
    if (!stored->CanOpen()) return false;
    const RewardCalculated r = stored->Reward();
    // The reward, the case's removal and the free wait are written in one commit: a kill leaves
    // either the case still there and unpaid, or paid and gone.
    _cases.erase(_cases.begin() + index);
    if (Money::Instance) {
        Money::Instance->AddMoney(r.Chips, CoinSource::Cases);
        if (r.Donate > 0) Money::Instance->AddDonateMoney(r.Donate);
    }
    if (r.Hero) {
        const std::int64_t xp = static_cast<std::int64_t>(HeroProgress::Experience(*r.Hero)) + r.CountHero;
        eng::Prefs::SetInt(HeroProgress::XpKey(*r.Hero), static_cast<int>(std::min<std::int64_t>(xp, INT_MAX)));
    }
    eng::Prefs::SetInt(_canOpenCaseKey, 1);
    SaveCases();
    eng::Tally::Count(Counter(OPENED, stored->Rarity));
    eng::Tally::Count("cases.coins", r.Chips);
    if (r.Donate > 0) eng::Tally::Count("cases.donate", r.Donate);
    if (OpenCaseHandler::Instance) OpenCaseHandler::Instance->LoadDataCaseOpen(r);
    if (CaseWindow::Instance) CaseWindow::Instance->LoadCase(*stored);
    (void)caseToOpen;
    CasesChanged.Invoke();
    KeepSpare(std::move(stored));
    return true;
}

void CaseHandler::ReduceTime(Case& caseToReduce, int index) {
    if (!Holds(index)) return;
    Case& stored = *_cases[static_cast<std::size_t>(index)];
    stored.ReduceTime(_hoursToReduceAfterAD);
    caseToReduce.TimeToOpen = stored.TimeToOpen;
    SaveCases();
    eng::Tally::Count("cases.video");
    CasesChanged.Invoke();
}

void CaseHandler::SetCanOpenCase() { eng::Prefs::SetInt(_canOpenCaseKey, 1); }
