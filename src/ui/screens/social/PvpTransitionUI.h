#pragma once
// TzUI::PvpTransitionUI: the screen "ui_pvp_transition" around a fight the
// server computed (an arena fight or a duel). Its start page shows both
// players face to face for 5 s, then hands the battle mode the receivers
// prepared (PvpDB.NowPVPBattleSceneStragtegy) to the scene loader with
// "LOAD_SCENE", once per screen. Back from the battle (eER_BackMainScene)
// the start page turns to its end page: win, loss or draw with its sounds,
// the points won or lost and the new points (an arena fight only), both
// players' tiers and their models posing, and after an arena fight that
// raised the tier the rank-up message. Close stays disabled until both
// models are there.
//
// A side whose tier row is missing (tier 0) shows no tier on the end page;
// a missing or wrong battle mode logs, tells the player and loads nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "ui/screens/mainmenu/MainMenu.h"

class ModelHelper;
class PlayerCard;
class PvpQueryRow;

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace TzUI {

class PvpTransitionUI : public MainMenu {
public:
    enum class EPVPTransitionType : std::int32_t {
        ePVPTT_Start = 0,
        ePVPTT_End = 1,
        ePVPTT_DuelStart = 2,
        ePVPTT_DuelEnd = 3,
    };
    static constexpr float kFaceToFaceSeconds = 5.0f;

    PvpTransitionUI();
    PvpTransitionUI(const PvpTransitionUI& other) : MainMenu(other) { RegisterMethods(); }

    // Loads the screen without initialisation and, when it arrives while
    // `opener` still exists, sets its page and shows it; otherwise the
    // loaded screen goes.
    static void Open(engine::Ref<engine::Component> opener, EPVPTransitionType page);

    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    EPVPTransitionType m_PageType = EPVPTransitionType::ePVPTT_Start;

    void SetData();
    void StartFight();
    void StartDuel();

    bool GoFight() const { return m_GoFight; }
    bool EndModelsLoaded() const { return m_PvpEndmodel01 && m_PvpEndmodel02; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Side {
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> rank, user, score;
        engine::Ref<engine::SceneObject> crew, anchor;
    };

    void RegisterMethods();
    void GetChilds();
    void SetPvpStartData();
    void SetPvpEndData();
    void SetDuelEndData();
    void EndSides();
    void ResultDecision();
    void TipRankUp();
    void CheckClose();
    void SetTier(const Side& side, const PvpQueryRow* row);
    void AddCrew(const Side& side, int showType);
    // Raises "LOAD_SCENE" with the stored mode when it is of the page's kind.
    void Launch(bool duel);
    engine::Routine StartModels(std::string selfStyle, std::vector<int> selfCloset, std::string enemyStyle,
                                std::vector<int> enemyCloset);
    engine::Routine EndModels(std::string selfStyle, std::vector<int> selfCloset, std::string enemyStyle,
                              std::vector<int> enemyCloset);
    engine::Routine LoadModel(std::shared_ptr<ModelHelper> helper, std::string style, std::vector<int> closet,
                              engine::Ref<engine::SceneObject> anchor, int action, bool* loaded);
    void StartModelRoutine(bool end);

    std::shared_ptr<ModelHelper> m_model01, m_model02;
    bool m_PvpEndmodel01 = false, m_PvpEndmodel02 = false;
    engine::Ref<engine::SceneObject> WinEffectObj, LoseEffectObj;
    bool m_GoFight = false;
    engine::Ref<engine::SceneObject> m_ElementAvatarPrefab;

    engine::Ref<engine::SceneObject> m_Start, m_End, m_ImgWin, m_ImgLose, m_ImgDraw, m_TxtPlus, m_TxtScore;
    Side m_StartSides[2], m_EndSides[2];
    engine::Ref<engine::Text> m_NumPlus, m_NumScore;
    engine::Ref<engine::Button> m_BtnClose;
    std::vector<engine::Ref<engine::SceneObject>> m_Crews;
};

}  // namespace TzUI
