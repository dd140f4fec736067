#pragma once
// The static tables, in the table holder's declaration order (the order in
// which QueryDB requests and binds them).
//
// TZ_QUERY_TABLE_LIST(BUILT, ABSENT) calls BUILT or ABSENT with
// (property, table class, asset name, display name) for every table: BUILT
// for the table classes that exist, ABSENT for those not made yet (their
// asset is still requested, and they stay unbound like a missing asset).
// Making a table: write its row and table class, include its header in
// QueryTableHeaders.h and turn its line here from ABSENT into BUILT.
#define TZ_QUERY_TABLE_LIST(BUILT, ABSENT) \
    BUILT(Biology, BioQueryTable, "C_Biology", "生物表") \
    BUILT(AI, AIQueryTable, "C_Ai", "AI表") \
    BUILT(MonsterTeam, MonsterTeamQueryTable, "C_MonsterTeam", "怪物隊伍表") \
    BUILT(MonsterData, MonsterDataQueryTable, "C_Biologyref", "生物數值表") \
    BUILT(HeroTeam, HeroTeamQueryTable, "C_HeroTeam", "英雄隊伍表") \
    BUILT(Hero, HeroQueryTable, "C_Hero", "英雄表") \
    BUILT(HeroStarLv, HeroStarLvQueryTable, "C_HeroStar", "英雄星等表") \
    BUILT(HeroGrow, HeroGrowQueryTable, "C_HeroGrow", "英雄成長表") \
    BUILT(HeroSpellLearn, HeroSpellLearnQueryTable, "C_HeroSkill", "英雄技能表") \
    BUILT(HeroCollect, HeroCollectQueryTable, "C_Collection", "收藏表") \
    BUILT(HeroAstrolabe, HeroAstrolabeQueryTable, "C_HeroAstrolabe", "英雄星盤表") \
    BUILT(Spell, SpellQueryTable, "C_Spell", "技能表") \
    BUILT(Buff, BuffQueryTable, "C_Enchant", "一般BUFF表") \
    BUILT(Item, ItemQueryTable, "C_Item", "物品表") \
    BUILT(Drop, DropQueryTable, "C_DropItem", "掉寶表") \
    BUILT(SendTreasure, SendTreasureQueryTable, "C_Festival", "寄寶表") \
    BUILT(Shop, ShopQueryTable, "C_Store", "商店表") \
    BUILT(Combine, CombineQueryTable, "C_ItemCombo", "組合表") \
    BUILT(EquipStrength, EquipStrengthQueryTable, "C_Equip", "裝備強化表") \
    BUILT(EquipData, EquipDataQueryTable, "C_EquipFormula", "裝備數值表") \
    BUILT(Level, LevelQueryTable, "C_Level", "等級表") \
    BUILT(Expert, ExpertQueryTable, "C_Expert", "專精表") \
    BUILT(Scene, SceneQueryTable, "C_Scene", "場景表") \
    BUILT(Transport, TransportQueryTable, "C_Transport", "傳送表") \
    BUILT(SceneInfo, SceneInfoQueryTable, "C_SceneInfo", "關卡資訊表") \
    BUILT(ExploreInfo, ExploreQueryTable, "C_Explore", "探索表") \
    BUILT(GuildBuilding, GuildBuildingQueryTable, "C_Guildbuilding", "建物表") \
    BUILT(GuildGuard, GuildGuardQueryTable, "C_Guard", "守衛表") \
    BUILT(GuildSkill, GuildSkillQueryTable, "C_GuildSkill", "科技表") \
    BUILT(GuildDonate, GuildDonateQueryTable, "C_GuildDonate", "捐獻表") \
    BUILT(DailyActivity, DailyActivityQueryTable, "C_DailyActivity", "活躍行動表") \
    BUILT(DailyActivityReward, DailyActivityRewardQueryTable, "C_DailyActivityReward", "活躍獎勵表") \
    BUILT(Point, PointQueryTable, "C_Point", "提示表") \
    BUILT(RunScroll, RunScrollQueryTable, "C_RunScroll", "跑馬燈表") \
    BUILT(Puzzle, PuzzleQueryTable, "C_Puzzle", "祭壇表") \
    BUILT(PuzzleCombo, PuzzleComboQueryTable, "C_PuzzleCombo", "祭壇組合表") \
    BUILT(Text, TextQueryTable, "C_Text", "訊息表") \
    BUILT(TextLimit, TextLimitQueryTable, "C_BindText", "禁用訊息表") \
    BUILT(Parameter, ParameterQueryTable, "C_Parameter", "參數表") \
    BUILT(Mission, MissionQueryTable, "C_Mission", "任務表") \
    BUILT(Dialog, DialogQueryTable, "C_Dialog", "對話表") \
    BUILT(Activities, ActivitiesQueryTable, "C_Activities", "活動表") \
    BUILT(Achievement, AchievementQueryTable, "C_Achievement", "功績表") \
    BUILT(LoginReward, LoginRewardQueryTable, "C_LoginReward", "登入獎勵表") \
    BUILT(Currency, CurrencyQueryTable, "C_Currency", "貨幣表") \
    BUILT(Pvp, PvpQueryTable, "C_Pvp", "競技表") \
    BUILT(RandomName, RandomNameQueryTable, "C_RandomName", "隨機名稱表") \
    BUILT(UINoivce, UINoviceQueryTable, "C_UINovice", "介面教學表")

// Tables that the sheet import knows but the holder never loads.
#define TZ_IMPORT_ONLY_TABLE_LIST(BUILT, ABSENT) \
    BUILT(Costume, CostumeQueryTable, "C_Costume", "時裝表")
