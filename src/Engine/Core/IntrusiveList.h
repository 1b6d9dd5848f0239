#pragma once

namespace Brindle {

/// A place in an IntrusiveList. It leaves the list when it is destroyed, so neither side has to outlive the other.
class ListLink {
public:
    ListLink() = default;
    ListLink(const ListLink&) = delete;
    ListLink& operator=(const ListLink&) = delete;
    ~ListLink() { Unlink(); }

    void Unlink() {
        _previous->_next = _next;
        _next->_previous = _previous;
        _previous = _next = this;
    }

private:
    template <class>
    friend class IntrusiveList;

    ListLink* _previous = this;
    ListLink* _next = this;
};

/// A queue of objects that derive from ListLink. It owns nothing and never allocates.
template <class T>
class IntrusiveList {
public:
    bool IsEmpty() const { return _head._next == &_head; }

    void PushBack(T& item) {
        ListLink& link = item;
        link.Unlink();
        link._previous = _head._previous;
        link._next = &_head;
        _head._previous->_next = &link;
        _head._previous = &link;
    }

    T* PopFront() {
        if (IsEmpty()) {
            return nullptr;
        }
        ListLink* link = _head._next;
        link->Unlink();
        return static_cast<T*>(link);
    }

private:
    ListLink _head;
};

} // namespace Brindle
