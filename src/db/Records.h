#pragma once
// Record structures of the seeded tables: one field per column, in column order; a new record
// has every field null.

#include "db/Ids.h"
#include "sql/FieldOperator.h"

#include <optional>

struct S_PCB_TYPE {
    std::optional<RecordId> ID;
    QString LABEL;

    void fieldLayout(FieldOperator& op) const
    {
        op.table(::PCB_TYPE);
        op.field(::ID, fieldValue(ID));
        op.field(::LABEL, LABEL);
    }
};

struct S_PCB_STATE {
    std::optional<RecordId> ID;
    QString LABEL;
    std::optional<int> INK;
    std::optional<int> PAPER;

    void fieldLayout(FieldOperator& op) const
    {
        op.table(::PCB_STATE);
        op.field(::ID, fieldValue(ID));
        op.field(::LABEL, LABEL);
        op.field(::INK, fieldValue(INK));
        op.field(::PAPER, fieldValue(PAPER));
    }
};

struct S_PCB_FAULT {
    std::optional<RecordId> ID;
    QString LABEL;

    void fieldLayout(FieldOperator& op) const
    {
        op.table(::PCB_FAULT);
        op.field(::ID, fieldValue(ID));
        op.field(::LABEL, LABEL);
    }
};
