// Subjects and sentences of the generated mail, per language.

export interface TextPool {
  greeting: (name: string) => string;
  signOff: string;
  subjects: string[];
  sentences: string[];
}

export const englishTexts: TextPool = {
  greeting: (name) => (name ? `Hi ${name.split(" ")[0]},` : "Hi,"),
  signOff: "Thanks!",
  subjects: [
    "Budget review for Q3",
    "Lunch on Friday?",
    "Website relaunch: final copy",
    "Updated floor plan",
    "Contract draft v2",
    "Team offsite agenda",
    "Design feedback round 2",
    "Server maintenance window",
    "Question about the invoice",
    "Notes from today's call",
    "Can you review the slides?",
    "Holiday schedule",
    "New hire onboarding checklist",
    "Customer interview summary",
    "Photos from the workshop",
    "Roadmap priorities",
    "Reminder: timesheets due",
    "Trip to Lisbon — booking confirmation",
    "Quick question",
    "Updated pricing sheet",
  ],
  sentences: [
    "I went through the numbers again and they look fine to me.",
    "Could you have a look before Thursday?",
    "The meeting moved to 14:30 in the small conference room.",
    "I've attached the latest version with your comments worked in.",
    "Let me know if the timeline still works for your team.",
    "We agreed to keep the scope as it is and revisit it in two weeks.",
    "The vendor confirmed delivery for the end of the month.",
    "Please use the shared folder for the final files, not e-mail.",
    "I think we can drop the third option; nobody liked it.",
    "Happy to jump on a call if that's easier.",
    "The draft is in good shape, only the summary needs work.",
    "Thanks for the quick turnaround on this!",
  ],
};

export const azerbaijaniTexts: TextPool = {
  greeting: (name) => (name ? `Salam, ${name.split(" ")[0]}!` : "Salam!"),
  signOff: "Hörmətlə,",
  subjects: [
    "Görüş vaxtı barədə",
    "Layihə hesabatı hazırdır",
    "Təbrik edirik!",
    "Sabahkı iclas",
    "Müqavilə layihəsi",
    "Ofis köçü haqqında",
    "Novruz bayramı münasibətilə",
    "Yeni əməkdaşlar üçün təlim",
    "Büdcə planı — son variant",
    "Şəkillər və sənədlər",
  ],
  sentences: [
    "Sənədləri əlavə edirəm, zəhmət olmasa baxın.",
    "İclas saat 15:00-a keçirildi.",
    "Layihənin ikinci mərhələsi gələn həftə başlayır.",
    "Suallarınız olarsa, mənə yazın.",
    "Hesabatı cümə gününə qədər göndərə bilərsinizmi?",
    "Hər şey qaydasındadır, təşəkkür edirəm!",
    "Bakı ofisində yeni iş yerləri hazırdır.",
    "Qiymət təklifini bu gün göndərəcəyik.",
  ],
};

export const russianTexts: TextPool = {
  greeting: (name) => (name ? `Здравствуйте, ${name.split(" ")[0]}!` : "Здравствуйте!"),
  signOff: "С уважением,",
  subjects: [
    "Отчёт за квартал",
    "Встреча в четверг",
    "Счёт на оплату № 1245",
    "Поздравляем с праздником",
    "Обновление расписания",
    "Документы по проекту",
    "Вопрос по договору",
    "Итоги совещания",
  ],
  sentences: [
    "Направляю вам обновлённую версию документа.",
    "Встречу перенесли на 11:00, переговорная №2.",
    "Просьба подтвердить получение письма.",
    "Сроки согласованы, можно начинать работу.",
    "Во вложении — отчёт и таблица с расчётами.",
    "Спасибо за оперативный ответ!",
    "Если будут вопросы, звоните в любое время.",
    "Оплата поступит до конца недели.",
  ],
};

export const supportTexts: TextPool = {
  greeting: () => "Hello support,",
  signOff: "Regards,",
  subjects: [
    "Cannot sign in after password reset",
    "Export to CSV fails with an error",
    "Feature request: dark mode for reports",
    "Invoice shows the wrong VAT number",
    "URGENT: production sync stopped",
    "How do I add a second admin?",
    "Refund for duplicate charge",
    "Calendar invites arrive late",
    "API rate limit questions",
    "Mobile app crashes on start",
    "Change billing address",
    "Data retention policy",
    "SSO configuration help",
    "Attachment upload stuck at 99%",
  ],
  sentences: [
    "Since this morning none of our users can complete the step.",
    "We are on the Business plan with 40 seats.",
    "Screenshots are attached; the error appears right after saving.",
    "This is blocking our month-end close, so a quick reply would help.",
    "Clearing the cache did not change anything.",
    "Could you tell us whether this is a known issue?",
    "Our account number is in the signature below.",
    "It worked fine until the update last week.",
  ],
};
