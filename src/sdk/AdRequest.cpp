/*
 * Gathers keywords through chained calls and copies them into each request, so a builder can be
 * reused.
 */
#include "platform/ads.h"

namespace pw::ads {

AdRequest::Builder& AdRequest::Builder::addKeyword(std::string keyword) {
    keywords_.push_back(std::move(keyword));
    return *this;
}

AdRequest AdRequest::Builder::build() const {
    AdRequest r;
    r.keywords_ = keywords_;
    return r;
}

}  // namespace pw::ads
