#pragma once

#include "Engine/Async/Waits.h"
#include "Services/Analytics/AnalyticsConfig.h"
#include "Services/Analytics/EventParameter.h"
#include "Services/Analytics/Queue/EventQueueSaveController.h"

namespace Brindle {

/// The store-and-forward queue under a sink that talks HTTP. It sends in batches. After a failure it counts as offline
/// and tries one request from time to time, until one gets through. On overflow it drops the front record, and reports
/// the number dropped with the next such probe.
template <class Record>
class EventQueue : public Owner {
public:
    static constexpr char AppTrackingQueueOverrun[] = "app_tracking_queue_overrun";
    static constexpr char LostEvents[] = "lost_events";

    EventQueue(EventQueueSettings settings, FileStore& files)
        : _settings(std::move(settings)), _stored(files, _settings.QueueIdentifier) {
        _stored.LoadBinary();
    }

    void AddEventToQueue(Record record) {
        if (_stored.SavedEventsCount() > _settings.MaxEventsInQueue) {
            _stored.IncreaseNumberOfSkippedEvents();
            _stored.RemoveFirst();
            _wasFrontDropped = true;
        }
        _stored.AddLast(std::move(record));
        if (!_isOffline) {
            SendEvents();
        }
    }

    const EventQueueSaveController<Record>& Stored() const { return _stored; }

protected:
    /// The record of an event that happens now.
    virtual Record CreateRecord(std::string_view eventId, const EventParameters& parameters) = 0;

    /// True when the record has arrived.
    virtual Task<bool> SendEvent(Record record) = 0;

private:
    static bool HasArrived(const Task<bool>& request) { return request.IsSucceeded() && request.Result(); }

    void SendEvents() {
        if (!std::exchange(_isSending, true)) {
            RunPass();
        }
    }

    Task<> RunPass() {
        if (_isOffline) {
            const bool hasLosses = _stored.GetNumberOfLostEvents() != _stored.NoneLost;
            const Task<bool> probe = hasLosses ? SendQueueOverrunEvent() : SendFirstEvent();
            co_await probe.Settled();
            _isOffline = !HasArrived(probe);
        }
        if (!_isOffline) {
            co_await SendBatch();
        }
        _isSending = false;
        _stored.SaveBinary();
        if (_isOffline) {
            RetrySending(_settings.RetryTimeSeconds);
        } else if (_stored.SavedEventsCount() > 0) {
            RetrySending(_settings.RetryTimeMillisecondsForRemainingEvents / 1000.0);
        }
    }

    Task<bool> SendQueueOverrunEvent() {
        // More may be lost while the report travels; those wait for the next one.
        const int reported = _stored.GetNumberOfLostEvents();
        const bool hasArrived = co_await SendEvent(CreateRecord(AppTrackingQueueOverrun, {{LostEvents, reported}}));
        if (hasArrived) {
            _stored.DecreaseNumberOfSkippedEvents(reported);
        }
        co_return hasArrived;
    }

    Task<bool> SendFirstEvent() {
        _wasFrontDropped = false;
        const bool hasArrived = co_await SendEvent(_stored.PeekFirst());
        if (hasArrived && _wasFrontDropped) {
            // Overflow took the record on its way and counted it, but it was not lost after all.
            _stored.DecreaseNumberOfSkippedEvents(1);
        } else if (hasArrived) {
            _stored.RemoveFirst();
        }
        co_return hasArrived;
    }

    Task<> SendBatch() {
        _eventsToSend.clear();
        _eventsToSendTasks.clear();
        for (int left = std::min(_stored.SavedEventsCount(), _settings.SendBatchCount); left > 0; --left) {
            _eventsToSend.push_back(_stored.RemoveFirst());
            _eventsToSendTasks.push_back(SendEvent(_eventsToSend.back()));
        }
        for (size_t index = 0; index < _eventsToSendTasks.size(); ++index) {
            co_await _eventsToSendTasks[index].Settled();
        }
        for (size_t index = 0; index < _eventsToSend.size(); ++index) {
            if (!HasArrived(_eventsToSendTasks[index])) {
                _isOffline = true;
                _stored.AddFirst(std::move(_eventsToSend[index]));
            }
        }
    }

    void RetrySending(double seconds) {
        _retry.Reset();
        After(_retry, seconds, [this] { SendEvents(); });
    }

    EventQueueSettings _settings;
    EventQueueSaveController<Record> _stored;
    std::vector<Record> _eventsToSend;
    std::vector<Task<bool>> _eventsToSendTasks;
    Scope _retry{this};
    bool _isSending = false;
    bool _isOffline = false;
    bool _wasFrontDropped = false;
};

} // namespace Brindle
