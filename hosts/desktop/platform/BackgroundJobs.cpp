/*
 * Jobs pass from the callers to one worker through a queue under a mutex. The worker runs each job
 * with the mutex released, so others can add jobs meanwhile, and one condition variable tells both
 * sides of a change.
 */
#include "hosts/desktop/platform/BackgroundJobs.h"

BackgroundJobs::~BackgroundJobs() {
    m_thread.request_stop();
    if (m_thread.joinable()) m_thread.join();
}

void BackgroundJobs::add(Job job) {
    const std::scoped_lock lock(m_mutex);
    m_jobs.push_back(std::move(job));
    if (!m_thread.joinable()) m_thread = std::jthread([this](std::stop_token stop) { work(stop); });
    m_changed.notify_all();
}

void BackgroundJobs::waitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_jobs.empty() && !m_isBusy; });
}

void BackgroundJobs::work(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    // The wait says whether a job waits, even once the stop has come.
    while (m_changed.wait(lock, stop, [this] { return !m_jobs.empty(); }) && !stop.stop_requested()) {
        const Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Set before the lock goes, since the job has left the queue but not ended; an empty queue
        // alone would look idle.
        m_isBusy = true;
        lock.unlock();
        job(stop);
        lock.lock();
        m_isBusy = false;
        m_changed.notify_all();
    }
    // Dropping the rest also lets `waitUntilIdle` return after a stop.
    m_jobs.clear();
    m_changed.notify_all();
}
