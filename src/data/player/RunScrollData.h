#pragma once
// One announcement of the hub's ticker.
#include <cstdint>
#include <string>
#include <utility>

class RunScrollData {
public:
    RunScrollData(int id, int type, std::string content, uint64_t beginTime, uint64_t endTime)
        : m_ID(id), m_Type(type), m_Content(std::move(content)), m_BeginTime(beginTime), m_EndTime(endTime) {}

    int m_ID = 0;        // message id
    int m_Type = 0;      // a RunScrollType value
    std::string m_Content;
    // Time window in server seconds since 1970; 0: no limit on that side.
    uint64_t m_BeginTime = 0;
    uint64_t m_EndTime = 0;
};

