/*
 * Keeps a row of dots in step with a pager. setup subscribes to the page changes, while build
 * replaces the dots for a new set of pictures and marks the first. Pages count from 1 here, as do
 * the dots in the list.
 */
#include "pages/prompts/feedbanner/ads/view_pager_indicator.h"

#include <algorithm>

namespace kovira::prompts::feedbanner {
namespace {

constexpr Color SELECTED_COLOR = BLACK;
constexpr Color UNSELECTED_COLOR = BLACK.withAlpha(0.2);
/// More dots than this shrink, so that their row stays on the card.
constexpr double FULL_SIZE_DOTS = 10;

}  // namespace

void ViewPagerIndicator::setup(Pager& pager) {
    pager.onPageSelected([this](int page) { mark(page); });
}

void ViewPagerIndicator::build(int pageCount) {
    root_.removeAll();
    list_ = nuv::older::Array<View>(pageCount > 1 ? pageCount : 0);
    for (int page = 1; page <= list_.size(); ++page) {
        // Ten full dots with their gaps take 10 * 20 = 200. Twenty pages give a scale of 0.5, so
        // their row takes 200 as well.
        const double scale = std::min(1.0, FULL_SIZE_DOTS / pageCount);
        const View dot = View().size(15 * scale, 3).marginRight(5 * scale).round();
        list_.set(page, dot);
        root_.add(dot);
    }
    mark(1);
}

void ViewPagerIndicator::mark(int current) {
    // With no dots, as for one page or none, the loop does nothing.
    for (int page = 1; page <= list_.size(); ++page) {
        if (auto dot = list_.get(page)) dot->background(page == current ? SELECTED_COLOR : UNSELECTED_COLOR);
    }
}

}  // namespace kovira::prompts::feedbanner
