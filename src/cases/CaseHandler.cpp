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

const char* RarityName(CaseRarity rarity) {
    static constexpr const char* NAMES[] = {"alliance", "engineer", "mystical", "titan"};
    const int i = static_cast<int>(rarity);
    return i >= 0 && i <= Case::MAX_RARITY ? NAMES[i] : "other";
}

} // namespace

void CaseHandler::Awake() {
    if (!ClaimPersistentInstance(*this)) return;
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
    if (eng::Prefs::GetInt(_canOpenCaseKey, 1) != 1 && !WaitingCase()) {
        eng::Debug::LogWarning("CanOpenCase: 0 with no case waiting; the wait is free again");
        eng::Prefs::SetInt(_canOpenCaseKey, 1);
    }
    // What could not be read is replaced by the sound form at once.
    if (!sound) SaveCases();
}

const Case* CaseHandler::WaitingCase() const {
    for (const auto& c : _cases)
        if (c->OpenStarted) return c.get();
    return nullptr;
}

bool CaseHandler::CanOpenCase() const { return eng::Prefs::GetInt(_canOpenCaseKey, 1) == 1 || !WaitingCase(); }

void CaseHandler::WriteCases() {
    CaseWrapper wrapper;
    for (const auto& c : _cases) wrapper.Cases.push_back(c->ConvertToDTO());
    eng::Prefs::SetString(_savedCasesKey, CaseSaved::Write(wrapper));
}

void CaseHandler::SaveCases() {
    WriteCases();
    eng::Prefs::Flush();
}

void CaseHandler::AddCase(const CaseSO& caseSO) {
    if (!CanDrop()) return;
    _cases.push_back(std::make_shared<Case>(caseSO));
    SaveCases();
    eng::Tally::Count(std::string("cases.drop.") + RarityName(caseSO.Rarity));
    CasesChanged.Invoke();
}

void CaseHandler::DelCase(const Case& caseToDel) {
    const auto it = std::find_if(_cases.begin(), _cases.end(), [&](const auto& c) { return c.get() == &caseToDel; });
    if (it == _cases.end()) return;
    _cases.erase(it);
    SaveCases();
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
    const std::shared_ptr<Case> stored = _cases[static_cast<std::size_t>(index)];
    if (!stored->CanOpen()) return false;
    const RewardCalculated r = stored->Reward();
    // The reward, the case's removal and the free wait are written in one commit: a kill leaves
    // either the case still there and unpaid, or paid and gone.
    _cases.erase(_cases.begin() + index);
    if (Money::Instance) {
        Money::Instance->AddMoney(r.Chips);
        if (r.Donate > 0) Money::Instance->AddDonateMoney(r.Donate);
    }
    if (r.Hero) {
        const std::int64_t xp = static_cast<std::int64_t>(HeroProgress::Experience(*r.Hero)) + r.CountHero;
        eng::Prefs::SetInt(HeroProgress::XpKey(*r.Hero), static_cast<int>(std::min<std::int64_t>(xp, INT_MAX)));
    }
    eng::Prefs::SetInt(_canOpenCaseKey, 1);
    SaveCases();
    eng::Tally::Count(std::string("cases.opened.") + RarityName(stored->Rarity));
    if (OpenCaseHandler::Instance) OpenCaseHandler::Instance->LoadDataCaseOpen(r);
    if (CaseWindow::Instance) CaseWindow::Instance->LoadCase(*stored);
    (void)caseToOpen;
    CasesChanged.Invoke();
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
