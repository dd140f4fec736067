#pragma once
// The dialog table: the story dialog line by line, grouped into dialog
// groups and ordered by a sequence number.
#include <string>
#include <unordered_map>
#include <vector>

#include "data/tables/ExtraColumnCodecs.h"
#include "data/tables/IQueryTable.h"
#include "data/tables/FlatIndex.h"
#include "engine/Vector3.h"

// One model on stage.
class SubDialogData {
public:
    TableText m_Model;
    engine::Vector3 m_Position;
    engine::Vector3 m_Rotation;  // (0, 0, 0) in the sheet is stored as (0, -180, 0)
    TableText m_Animation;
    TableText m_Effect;

    TZ_QUERY_COLUMNS(SubDialogData, m_Model, m_Position, m_Rotation, m_Animation, m_Effect)
};

class DialogQueryRow : public QueryRow {
public:
    static constexpr int SubDialogDataIndex = 6;
    static constexpr int SubDialogCount = 2;

    int m_ID = 0;
    TableText m_Name;
    int m_DialogGroupID = 0;
    int m_Sequence = 0;
    TableText m_Background;
    TableText m_BGM;
    TableList<SubDialogData> m_SubDialogData;  // the two models on stage
    TableText m_ChangeEffect;
    TableText m_CharName;
    TableText m_Context;
    int m_BigFont = 0;
    int m_Skip = 0;
    TableText m_SoundEffect;
    int m_eventNo = 0;  // world event started by the line (0: none)
    TableText m_cutsceneName;
    int m_cutsceneFlag = 0;
    TableText m_IconName;

    DialogQueryRow() { m_SpecialProcessRowIndex = {SubDialogDataIndex}; }

    int ID() const { return m_ID; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);

    TZ_QUERY_COLUMNS(DialogQueryRow, m_ID, m_Name, m_DialogGroupID, m_Sequence, m_Background, m_BGM, m_SubDialogData,
                     m_ChangeEffect, m_CharName, m_Context, m_BigFont, m_Skip, m_SoundEffect, m_eventNo,
                     m_cutsceneName, m_cutsceneFlag, m_IconName)
};

class DialogQueryTable : public IQueryTable<DialogQueryRow> {
public:
    TZ_QUERY_TABLE(DialogQueryTable, "C_Dialog", "對話表")

    using DialogGroup = FlatGroup<int, const DialogQueryRow*>;

    // Dialog group to its lines (sequence number to row, in table order). A
    // repeated (group, sequence) pair keeps its first line and is logged.
    FlatGroups<int, int, const DialogQueryRow*> m_GroupMapping;

    bool RuntimeInitQueryTable() override;

    // The group's lines; null for a group without lines.
    const DialogGroup* GetDataByGroup(int group) const;
};
