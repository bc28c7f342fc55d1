#include "db/Seed.h"

#include "db/Records.h"

namespace {
bool isEmpty(const char* select)
{
    Sql q;
    q.execute(QString::fromLatin1(select));
    return !q.fetch(); // a failing select counts as an empty table
}
} // namespace

void seedDefaults()
{
    if (isEmpty("select * from PCB_TYPE;")) {
        for (const char* label : {"Original", "Bootleg", "Conversion"}) {
            S_PCB_TYPE r;
            r.LABEL = QString::fromUtf8(label);
            SqlExecute(insertOf(r));
        }
    }
    if (isEmpty("select * from PCB_STATE;")) {
        struct {
            const char* label;
            int ink, paper;
        } const states[] = {
            {"Fully working", 16777215, 32768},
            {"Working with things to be done", 0, 65280},
            {"Incomplete", 16777215, 16711808},
            {"Work in progress", 0, 65535},
            {"Difficulties", 16777215, 128},
            {"Dead", 16777215, 0},
            {"For parts", 0, 16711935},
            {"Untested", 0, 12632256},
        };
        for (const auto& s : states) {
            S_PCB_STATE r;
            r.LABEL = QString::fromUtf8(s.label);
            r.INK = s.ink;
            r.PAPER = s.paper;
            SqlExecute(insertOf(r));
        }
    }
    if (isEmpty("select * from PCB_FAULT;")) {
        for (const char* label :
             {"Other", "Controls", "Graphics", "Logical", "Doesn't boot", "Sound"}) {
            S_PCB_FAULT r;
            r.LABEL = QString::fromUtf8(label);
            SqlExecute(insertOf(r));
        }
    }
}
