#pragma once

namespace BookStore {

/// Why a download or a move of books failed. Known outside as `AssetsManager::Error`.
enum class ContentError { INVALID_CONNECTION, QUEUE_IS_FULL, NOT_ENOUGH_DISK_SPACE, DISK_WRITE_ERROR };

}  // namespace BookStore
