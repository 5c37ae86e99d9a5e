#pragma once

namespace quelmora {

/// What one row of a `FastScroller` shows.
class ScrollRowData {
public:
    virtual ~ScrollRowData() = default;
};

/// A view that shows one row after another.
class IScrollItem {
public:
    /// Invisible, and taking no input.
    virtual void Hide() = 0;
    virtual void SetData(const ScrollRowData& data) = 0;

protected:
    ~IScrollItem() = default;
};

}  // namespace quelmora
