#pragma once

// The texts of the update installer, in UTF-8 as the terminal shows them.

namespace Updater
{

// The confirmation dialog.
inline constexpr const char* kDialogText = "クワイエルを最新版に更新します。\n"
                                           "よろしければOKを押してください。\n"
                                           "更新しない場合は「キャンセル」を押してください。";
inline constexpr const char* kOkButton = "OK";
inline constexpr const char* kCancelButton = "キャンセル";
// The label of the Cancel button in the original dialog, accepted as an answer too.
inline constexpr const char* kCancelButtonHalfWidth = "ｷｬﾝｾﾙ";

inline constexpr const char* kSuccessText = "アップデートが完了しました";
inline constexpr const char* kNotInstalledText = "クワイエルがインストールされていません";
// Followed by "<error code><folder path>".
inline constexpr const char* kSubFolderFailedText = "Sub Folder : Create failed.";
inline constexpr const char* kUpwardPathText
    = "上方向へのフォルダ移動が入っています\n"
      "現在インストール中のアプリケーションは完全に削除できない可能性があります";

// Shown before the copy stops because a file of the update cannot be read; followed by its path.
inline constexpr const char* kSourceOpenFailedText = "更新ファイルを開けませんでした\n";
// Warnings: the copy goes on. Each is followed by the path concerned.
inline constexpr const char* kLinkSkippedText = "リンクはたどらずに飛ばします\n";
inline constexpr const char* kAttributesFailedText = "ファイルの日時または属性を設定できませんでした\n";

// The copy result messages, by code 1 to 6.
// clang-format off
inline constexpr const char* kCopyErrorTexts[] = {
    "ファイルがオープンできませんでした",               // 1 a file cannot be opened
    "ユーザによりキャンセルされました",                 // 2 cancelled (no step gives it)
    "インストール先の空き容量が足りません",             // 3 disk full
    "不明なエラーが発生しました",                       // 4 another read or write error
    "サブフォルダが作成できませんでした",               // 5 subfolder cannot be created
    "コピーもとのフォルダまたはファイルが存在しません", // 6 source missing
};
// clang-format on

} // namespace Updater
