#pragma once
// A monster, NPC or scene creature of the current stage (ids 10000 to 69999).
#include <memory>
#include <string>

#include "data/player/IBioData.h"
#include "data/tables/EBioCampType.h"
#include "data/tables/EBioSpecialFlag.h"
#include "engine/text/Numbers.h"

class BioQueryRow;

class BioData : public IBioData {
public:
    // Looks the creature row up, then sets the id (which binds the row).
    explicit BioData(int bioID);

    // The creature's row; null when the id is unknown.
    const BioQueryRow* BioQueryData = nullptr;
    EBioCampType m_BioCampType = EBioCampType::eBCT_None;
    EBioSpecialFlag BioSpecialFlag = eBSF_None;
    int CharExp = 0;            // character experience the creature gives
    int HeroExp = 0;            // hero experience the creature gives
    float CirtPercent = 0.0f;   // critical damage factor (table percent / 100)
    float MovePercent = 0.0f;   // field wandering probability (AI percent / 100)
    int MoveScope = 0;
    int MoveSpeed = 0;
    float AttackProb = 0.0f;    // field attack probability (AI percent / 100)
    int DetectScope = 0;
    int FollowSpeed = 0;
    int FollowScope = 0;
    int BattleRunSpeed = 0;
    int NowHp = 0;
    std::string HintIcon;
    std::string MapIcon;

    void SetIDTemplateMethod(int id) override;
    // Copies the row's looks, kind, job, level, range, speed and AI; without
    // a row logs "Monster ID Not Found:" and changes nothing.
    void ReBindStaticData(int id) override;
    // The monster formula: attributes, rewards, full HP and field movement
    // from the creature row, the level's stat row and the AI row.
    void ReComputerDynamicData() override;
    EBattleAbleBioType GetBattleAbleBioType() const override { return EBattleAbleBioType::eBAT_Bio; }
    int GetNowHp() const override { return NowHp; }
    void SetNowHp(int nowHp) override { NowHp = nowHp; }
    int GetMaxHp() const override { return NakedHp; }
    int GetAtk() const override { return NakedAtk; }
    int GetDef() const override { return NakedDef; }
    int GetCri() const override { return NakedCirt; }
    int GetAttackSpeed() const override { return engine::SaturateToInt(NakeAttackSpeed); }
    // Monsters gain no energy: logs an error and gives 0.
    int GetEp(const SpellQueryRow* spell) const override;
    std::shared_ptr<IBioData> Clone() const override { return std::make_shared<BioData>(*this); }
};
