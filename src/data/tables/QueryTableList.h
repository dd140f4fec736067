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
    ABSENT(Biology, BioQueryTable, "C_Biology", "生物表") \
    ABSENT(AI, AIQueryTable, "C_Ai", "AI表") \
    ABSENT(MonsterTeam, MonsterTeamQueryTable, "C_MonsterTeam", "怪物隊伍表") \
    ABSENT(MonsterData, MonsterDataQueryTable, "C_Biologyref", "生物數值表") \
    ABSENT(HeroTeam, HeroTeamQueryTable, "C_HeroTeam", "英雄隊伍表") \
    ABSENT(Hero, HeroQueryTable, "C_Hero", "英雄表") \
    ABSENT(HeroStarLv, HeroStarLvQueryTable, "C_HeroStar", "英雄星等表") \
    ABSENT(HeroGrow, HeroGrowQueryTable, "C_HeroGrow", "英雄成長表") \
    ABSENT(HeroSpellLearn, HeroSpellLearnQueryTable, "C_HeroSkill", "英雄技能表") \
    ABSENT(HeroCollect, HeroCollectQueryTable, "C_Collection", "收藏表") \
    ABSENT(HeroAstrolabe, HeroAstrolabeQueryTable, "C_HeroAstrolabe", "英雄星盤表") \
    ABSENT(Spell, SpellQueryTable, "C_Spell", "技能表") \
    ABSENT(Buff, BuffQueryTable, "C_Enchant", "一般BUFF表") \
    ABSENT(Item, ItemQueryTable, "C_Item", "物品表") \
    ABSENT(Drop, DropQueryTable, "C_DropItem", "掉寶表") \
    ABSENT(SendTreasure, SendTreasureQueryTable, "C_Festival", "寄寶表") \
    ABSENT(Shop, ShopQueryTable, "C_Store", "商店表") \
    ABSENT(Combine, CombineQueryTable, "C_ItemCombo", "組合表") \
    ABSENT(EquipStrength, EquipStrengthQueryTable, "C_Equip", "裝備強化表") \
    ABSENT(EquipData, EquipDataQueryTable, "C_EquipFormula", "裝備數值表") \
    ABSENT(Level, LevelQueryTable, "C_Level", "等級表") \
    ABSENT(Expert, ExpertQueryTable, "C_Expert", "專精表") \
    ABSENT(Scene, SceneQueryTable, "C_Scene", "場景表") \
    ABSENT(Transport, TransportQueryTable, "C_Transport", "傳送表") \
    ABSENT(SceneInfo, SceneInfoQueryTable, "C_SceneInfo", "關卡資訊表") \
    ABSENT(ExploreInfo, ExploreQueryTable, "C_Explore", "探索表") \
    ABSENT(GuildBuilding, GuildBuildingQueryTable, "C_Guildbuilding", "建物表") \
    ABSENT(GuildGuard, GuildGuardQueryTable, "C_Guard", "守衛表") \
    ABSENT(GuildSkill, GuildSkillQueryTable, "C_GuildSkill", "科技表") \
    ABSENT(GuildDonate, GuildDonateQueryTable, "C_GuildDonate", "捐獻表") \
    ABSENT(DailyActivity, DailyActivityQueryTable, "C_DailyActivity", "活躍行動表") \
    ABSENT(DailyActivityReward, DailyActivityRewardQueryTable, "C_DailyActivityReward", "活躍獎勵表") \
    ABSENT(Point, PointQueryTable, "C_Point", "提示表") \
    ABSENT(RunScroll, RunScrollQueryTable, "C_RunScroll", "跑馬燈表") \
    ABSENT(Puzzle, PuzzleQueryTable, "C_Puzzle", "祭壇表") \
    ABSENT(PuzzleCombo, PuzzleComboQueryTable, "C_PuzzleCombo", "祭壇組合表") \
    BUILT(Text, TextQueryTable, "C_Text", "訊息表") \
    BUILT(TextLimit, TextLimitQueryTable, "C_BindText", "禁用訊息表") \
    BUILT(Parameter, ParameterQueryTable, "C_Parameter", "參數表") \
    ABSENT(Mission, MissionQueryTable, "C_Mission", "任務表") \
    ABSENT(Dialog, DialogQueryTable, "C_Dialog", "對話表") \
    ABSENT(Activities, ActivitiesQueryTable, "C_Activities", "活動表") \
    ABSENT(Achievement, AchievementQueryTable, "C_Achievement", "功績表") \
    ABSENT(LoginReward, LoginRewardQueryTable, "C_LoginReward", "登入獎勵表") \
    ABSENT(Currency, CurrencyQueryTable, "C_Currency", "貨幣表") \
    ABSENT(Pvp, PvpQueryTable, "C_Pvp", "競技表") \
    BUILT(RandomName, RandomNameQueryTable, "C_RandomName", "隨機名稱表") \
    BUILT(UINoivce, UINoviceQueryTable, "C_UINovice", "介面教學表")

// Tables that the sheet import knows but the holder never loads.
#define TZ_IMPORT_ONLY_TABLE_LIST(BUILT, ABSENT) \
    ABSENT(Costume, CostumeQueryTable, "C_Costume", "時裝表")
