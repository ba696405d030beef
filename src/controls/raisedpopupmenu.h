// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QMenu>
#include <QPoint>
#include <QPointer>

class QVariantAnimation;

namespace kv {

// A popup menu whose items are drawn as raised buttons, with a column at the
// left of every item for its radio or check mark, opening with an animation
// that unfolds the menu away from the point where it opens.
class RaisedPopupMenu : public QMenu {
    Q_OBJECT
public:
    // Width of the column for the marks at the left of every item.
    static constexpr int LeftMargin = 20;
    static constexpr int AnimationMs = 150;

    enum Direction {
        LeftToRight = 0x1,
        RightToLeft = 0x2,
        TopToBottom = 0x4,
        BottomToTop = 0x8,
    };
    Q_DECLARE_FLAGS(Directions, Direction)
    Q_FLAG(Directions)

    explicit RaisedPopupMenu(QWidget* parent = nullptr);
    ~RaisedPopupMenu() override;

    // Opens the menu at a screen point without waiting for a choice.
    void popupAt(const QPoint& globalPos);

    void setAnimated(bool on) { m_animated = on; }
    bool isAnimated() const { return m_animated; }
    bool isAnimating() const;

    // The directions of the last opening.
    Directions openingDirections() const { return m_directions; }

    // The directions that unfold a menu placed at `menu` away from `anchor`:
    // rightwards when the menu lies right of the point, leftwards when the
    // screen's edge pushed it to the left; likewise down or up.
    static Directions directionsFor(const QRect& menu, const QPoint& anchor);

    // The top-left corner of a menu of `size` opened at `anchor` within `area`:
    // right of and below the point, flipped left or up where it would run off
    // the area's right or bottom edge, and kept inside it.
    static QPoint placedWithin(const QSize& size, const QPoint& anchor, const QRect& area);

    // The part of a menu of `size` shown at `progress` (0 … 1) of the opening.
    static QRect revealedRect(const QSize& size, Directions directions, double progress);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void reveal(double progress);

    QVariantAnimation* m_animation = nullptr;
    Directions m_directions = {LeftToRight, TopToBottom};
    QPoint m_anchor;
    bool m_anchorSet = false;
    bool m_animated = true;
};

} // namespace kv

Q_DECLARE_OPERATORS_FOR_FLAGS(kv::RaisedPopupMenu::Directions)
