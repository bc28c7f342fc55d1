#pragma once
// The field walker: a record lists its table and then its fields (column name and value) to a
// FieldOperator. InsertFieldOperator collects the insert of the whole record.

#include "sql/Session.h"

#include <optional>

class FieldOperator {
public:
    virtual ~FieldOperator() = default;
    virtual void table(const SqlId& /*name*/) {}
    virtual void field(const SqlId& column, const QVariant& value) = 0;
};

inline QVariant fieldValue(const std::optional<int>& v)
{
    return v ? QVariant(*v) : QVariant();
}

inline QVariant fieldValue(const std::optional<RecordId>& v)
{
    return v ? QVariant(qlonglong(*v)) : QVariant();
}

class InsertFieldOperator : public FieldOperator {
public:
    void table(const SqlId& name) override { insert_.emplace(name); }
    void field(const SqlId& column, const QVariant& value) override
    {
        if (insert_)
            (*insert_)(column, value);
    }
    SqlStatement statement() const { return insert_ ? insert_->statement() : SqlStatement{}; }

private:
    std::optional<SqlInsert> insert_;
};

// Builds the insert of a whole record.
template <class Record>
SqlStatement insertOf(const Record& r)
{
    InsertFieldOperator op;
    r.fieldLayout(op);
    return op.statement();
}
