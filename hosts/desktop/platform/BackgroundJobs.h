#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

/// One thread that runs jobs in the order they were added, so that nothing that waits for the network holds up the
/// game. When the object goes, the running job is asked to stop through its token, and the jobs that have not begun
/// are dropped: a job must leave nothing half done that a later start could not take up again.
class BackgroundJobs {
public:
    using Job = std::function<void(std::stop_token)>;

    BackgroundJobs() = default;
    ~BackgroundJobs();
    BackgroundJobs(const BackgroundJobs&) = delete;
    BackgroundJobs& operator=(const BackgroundJobs&) = delete;

    /// The thread begins with the first job.
    void add(Job job);
    /// Until every job added so far has ended.
    void waitUntilIdle();

private:
    void work(std::stop_token stop);

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<Job> m_jobs;
    bool m_isBusy = false;
    /// Last, so that it has ended before what it uses goes.
    std::jthread m_thread;
};
